#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// A heads-up display panel that shows for a while and then hides itself (the challenge's letters, a task's reward).
class TimedPanel final : public Behaviour {
    QV_COMPONENT(TimedPanel)

public:
    void VisitFields(FieldVisitor&) override {}
    static OperationTable DeclareOperations();

    void ShowForSeconds(float seconds);
    void Hide();
};

}  // namespace qv
