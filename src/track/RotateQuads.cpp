/*
 * Turns the object by speedRotate times the step length: 2 degrees at 100 and 0.02 s.
 */
#include "track/RotateQuads.h"

#include "core/EffectLevel.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {

void RotateQuads::FixedUpdate() {
    if (EffectLevel::Reduced()) return;
    transform().Rotate({0, 0, speedRotate * Time::fixedDeltaTime});
}

}  // namespace qv
