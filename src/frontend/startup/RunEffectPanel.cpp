/*
 * Turns panel requests into Animator triggers: with startOpen set, Start fires TriOpen and removes
 * the object after timeRun seconds, while CallClose only fires TriClose and leaves the object in
 * place.
 */
#include "frontend/startup/RunEffectPanel.h"

#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"

namespace qv {

void RunEffectPanel::VisitFields(FieldVisitor& v) {
    v("startOpen", startOpen);
    v("timeRun", timeRun);
}

OperationTable RunEffectPanel::DeclareOperations() {
    return OperationTable::Of<RunEffectPanel>(
        {{"CallClose", &RunEffectPanel::CallClose}, {"DestroyPanel", &RunEffectPanel::DestroyPanel}});
}

void RunEffectPanel::Start() {
    if (!startOpen) return;
    Fire("TriOpen");
    Invoke("DestroyPanel", timeRun);
}

void RunEffectPanel::CallClose() { Fire("TriClose"); }

void RunEffectPanel::DestroyPanel() { GameObject::Destroy(&gameObject()); }

void RunEffectPanel::Fire(std::string_view trigger) {
    // Without an Animator the trigger is dropped, yet the timed removal still happens.
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace qv
