#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The online race's result dialog: its button banks the run and returns to the menu.
class MessageResultOnline final : public Behaviour {
    QV_COMPONENT(MessageResultOnline)

public:
    Label* textButton = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void ShowMessageBox();
    void UpdateLanguages() { ShowMessageBox(); }
    void ButtonOkayClick();
};

}  // namespace qv
