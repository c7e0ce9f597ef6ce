#include "frontend/startup/RunEffectPanel.h"

#include "platform/anim/Animator.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"

namespace qv {

QV_REGISTER_COMPONENT(RunEffectPanel);

void RunEffectPanel::VisitFields(FieldVisitor& v) {
    v("startOpen", startOpen);
    v("timeRun", timeRun);
}

const OperationTable& RunEffectPanel::Operations() const {
    static const OperationTable table = OperationTable::Of<RunEffectPanel>(
        {{"CallClose", &RunEffectPanel::CallClose}, {"DestroyPanel", &RunEffectPanel::DestroyPanel}});
    return table;
}

void RunEffectPanel::Start() {
    if (!startOpen) return;
    Fire("TriOpen");
    Invoke("DestroyPanel", timeRun);
}

void RunEffectPanel::CallClose() { Fire("TriClose"); }

void RunEffectPanel::DestroyPanel() { GameObject::Destroy(&gameObject()); }

void RunEffectPanel::Fire(std::string_view trigger) {
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace qv
