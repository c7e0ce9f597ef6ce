#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

class MeshRenderer;

// A signal lamp of a gantry: red, then green, then yellow (when it has one), then red again, each after
// its own random delay.
class ChangeLightFence final : public Behaviour {
    QV_COMPONENT(ChangeLightFence)

public:
    Color lightRed = Color::Rgb(255, 74, 58);
    Color lightGreen = Color::Rgb(71, 224, 106);
    Color lightYellow = Color::clear();  // fully transparent: the lamp has no yellow
    Vector2 timeChange{5, 10};
    bool lightRedNow = true;
    bool lightYellowNow = false;
    MeshRenderer* myMesh = nullptr;

    static OperationTable DeclareOperations();
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void UpdateNewLight();

protected:
    // Deactivation cancels the pending change (a pooled chunk's lamps), so each activation schedules one.
    void OnEnable() override;

private:
    bool HasYellow() const { return lightYellow.a > 0; }
    void ScheduleChange();
    void Show(Color color);
};

}  // namespace qv
