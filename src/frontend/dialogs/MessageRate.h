#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The rating request (rateBox): rating opens the game's store page and is remembered, so the main page
// never asks again.
class MessageRate final : public Behaviour {
    QV_COMPONENT(MessageRate)

public:
    Label* textTitle = nullptr;
    Label* textNote = nullptr;
    Label* textButton = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void StartShowMessage();
    void ButtonCloseClick();
    void ButtonRateClick();
};

}  // namespace qv
