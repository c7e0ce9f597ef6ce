#pragma once

#include <string>

#include "platform/loop/Behaviour.h"

namespace qv {

// One row of the lobby's room list: a click joins the room the row names.
class ButtonRoom final : public Behaviour {
    QV_COMPONENT(ButtonRoom)

public:
    std::string nameRoom = "Room1";
    GameObject* networkManagerBox = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void ClickButton();
};

}  // namespace qv
