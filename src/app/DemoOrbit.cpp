/*
 * Moves its object round a circle in the local x-z plane and counts laps on a separate timer. The
 * timer's period is fixed in Start, so a later change of speed alters the motion but not the lap
 * count's pace.
 */
#include "app/DemoOrbit.h"

#include <cmath>
#include <numbers>

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {

OperationTable DemoOrbit::DeclareOperations() {
    return OperationTable::Of<DemoOrbit>({{"CountLap", &DemoOrbit::CountLap}});
}

void DemoOrbit::Start() {
    // At 90 degrees per second a lap is called every 4 seconds. Zero speed would divide by zero,
    // and a negative one circles without counting.
    if (degreesPerSecond > 0) InvokeRepeating("CountLap", 360.0f / degreesPerSecond, 360.0f / degreesPerSecond);
}

void DemoOrbit::Update() {
    angle_ += degreesPerSecond * Time::deltaTime;
    const float radians = angle_ * std::numbers::pi_v<float> / 180.0f;
    transform().SetLocalPosition({radius * std::cos(radians), 0, radius * std::sin(radians)});
    transform().SetLocalEulerAngles({0, -angle_, 0});
}

void DemoOrbit::CountLap() {
    ++laps;
    // The marker is on after odd laps and off after even ones.
    SetActiveIfSet(marker, laps % 2 == 1);
}

}  // namespace qv
