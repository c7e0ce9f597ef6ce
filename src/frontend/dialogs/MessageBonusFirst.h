#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The one-time first-run bonus notice (bonusFirstBox); closing it ends the run.
class MessageBonusFirst final : public Behaviour {
    QV_COMPONENT(MessageBonusFirst)

public:
    Label* textTitleBonusFirst = nullptr;
    Label* textContentBonusFirst = nullptr;
    Label* textButtonBonusFirst = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    // Fills the texts each time the notice opens.
    void OnEnable() override;
    void ButtonCloseBox();
};

}  // namespace qv
