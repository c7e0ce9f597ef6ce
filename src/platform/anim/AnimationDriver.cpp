/*
 * Ties a driver's registration with the AnimationSystem to its enabled state: enabling registers
 * it before the start hook runs, and disabling unregisters it before the stop hook.
 */
#include "platform/anim/AnimationDriver.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/loop/Engine.h"

namespace qv {

// The system holds plain pointers, so a driver destroyed while registered must empty its slot
// first.
AnimationDriver::~AnimationDriver() {
    if (systemSlot_ < 0) return;
    if (Engine* engine = Engine::TryCurrent()) {
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

void AnimationDriver::OnEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->GetOrCreateSystem<AnimationSystem>().Add(*this);
    OnStartAnimating();
}

void AnimationDriver::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) {
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
    OnStopAnimating();
}

}  // namespace qv
