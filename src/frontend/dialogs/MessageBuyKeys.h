#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The not-enough-keys dialog (mesNotEnoughKey): opened when a revival cannot be paid; shows the keys
// needed and the balance, retries the revival or ends the run.
class MessageBuyKeys final : public Behaviour {
    QV_COMPONENT(MessageBuyKeys)

public:
    Label* textNeedKeys = nullptr;
    Label* textTotalKeySave = nullptr;
    Label* textButApply = nullptr;
    Label* textButCancel = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();
};

}  // namespace qv
