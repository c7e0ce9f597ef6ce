/*
 * Turns a click on a room row into a join request. MessageNetwork writes the room's name and its
 * own object into the row when it builds the list; the click hands the name back to that dialog,
 * which checks the player's name before it joins.
 */
#include "multiplayer/ButtonRoom.h"

#include "multiplayer/MessageNetwork.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

void ButtonRoom::VisitFields(FieldVisitor& v) {
    v("nameRoom", nameRoom);
    v("networkManagerBox", networkManagerBox);
}

OperationTable ButtonRoom::DeclareOperations() {
    return OperationTable::Of<ButtonRoom>({{"ClickButton", &ButtonRoom::ClickButton}});
}

void ButtonRoom::ClickButton() {
    auto* lobby = networkManagerBox != nullptr ? networkManagerBox->GetComponent<MessageNetwork>() : nullptr;
    if (lobby == nullptr) {
        Log::Error("ButtonRoom: the row's networkManagerBox carries no lobby dialog");
        return;
    }
    lobby->ButtonJoinSelect(nameRoom);
}

}  // namespace qv
