#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The room dialog of a named room: its fill mark, the competitor, and for the master kick and start. It
// follows the room's names as they change and gives way to the lobby again when the room is left.
class MessageRoom final : public Behaviour {
    QV_COMPONENT(MessageRoom)

public:
    Label* textTitleMessage = nullptr;
    Label* nameCompetitor = nullptr;
    GameObject* butKick = nullptr;
    GameObject* butStart = nullptr;
    // The lobby dialog that opened this one, shown again when the room is left.
    GameObject* lobbyBox = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Update() override;

    void CallStart() {}
    void ResetDefault();
    void UpdateStatus();
    void ButtonKick();
    void ButtonStart();
    void ButtonClose();

private:
    std::vector<std::string> shownNames_;
};

}  // namespace qv
