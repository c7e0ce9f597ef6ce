#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The question the settings' quit button asks before the game ends: quit, or cancel back to the settings.
class MessageQuitGame final : public Behaviour {
    QV_COMPONENT(MessageQuitGame)

public:
    Label* textQuestion = nullptr;
    Label* textButQuit = nullptr;
    Label* textButCancel = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void StartShowMessage();
    void ButtonQuitClick();
    void ButtonCancelClick();
    void Update() override;
};

}  // namespace qv
