#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// A screen panel animated open by itself at start (and then removed), or closed on request.
class RunEffectPanel final : public Behaviour {
    QV_COMPONENT(RunEffectPanel)

public:
    bool startOpen = true;
    float timeRun = 1.1f;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Start() override;
    void CallClose();

private:
    void DestroyPanel();
    void Fire(std::string_view trigger);
};

}  // namespace qv
