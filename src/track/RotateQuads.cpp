/*
 * Adds a small z turn each physics step, scaled by the fixed step.
 */
#include "track/RotateQuads.h"

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {

void RotateQuads::FixedUpdate() { transform().Rotate({0, 0, speedRotate * Time::fixedDeltaTime}); }

}  // namespace qv
