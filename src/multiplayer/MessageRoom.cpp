/*
 * Keeps the room dialog in step with the shared list of player names and passes its buttons on to
 * the scene's NetworkMagnager. Update first checks that the link is still in a room; if so, a
 * changed list redraws the title, the competitor and the buttons. Kick, start and close do not
 * touch the dialog's contents themselves: their effect comes back through the room state that
 * Update reads.
 */
#include "multiplayer/MessageRoom.h"

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "multiplayer/NetworkMagnager.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
std::string RoomName() {
    RoomLink* link = NetworkMagnager::Link();
    return link != nullptr ? link->RoomName() : std::string();
}
}  // namespace

void MessageRoom::VisitFields(FieldVisitor& v) {
    v("textTitleMessage", textTitleMessage);
    v("nameCompetitor", nameCompetitor);
    v("butKick", butKick);
    v("butStart", butStart);
    v("lobbyBox", lobbyBox);
}

OperationTable MessageRoom::DeclareOperations() {
    return OperationTable::Of<MessageRoom>({
        {"CallStart", &MessageRoom::CallStart},
        {"ResetDefault", &MessageRoom::ResetDefault},
        {"UpdateStatus", &MessageRoom::UpdateStatus},
        {"ButtonKick", &MessageRoom::ButtonKick},
        {"ButtonStart", &MessageRoom::ButtonStart},
        {"ButtonClose", &MessageRoom::ButtonClose},
    });
}

// Refreshed whenever the names in the room change; a room left hands back to the lobby.
void MessageRoom::Update() {
    RoomLink* link = NetworkMagnager::Link();
    if (link == nullptr || !link->InRoom()) {
        // Forgetting the names makes the next room's list count as changed, even when the same two
        // players meet again.
        shownNames_.clear();
        DialogBox::Close(&gameObject());
        if (lobbyBox != nullptr && !lobbyBox->activeSelf()) DialogBox::Open(lobbyBox);
        return;
    }
    if (Modules::listNamePlayer != shownNames_) UpdateStatus();
}

void MessageRoom::ResetDefault() {
    if (textTitleMessage != nullptr) textTitleMessage->text = RoomName() + " (1/2)";
    if (nameCompetitor != nullptr) nameCompetitor->text = "COMPETITOR";
    for (GameObject* button : {butKick, butStart}) {
        if (button != nullptr) button->SendMessage("Disable", SendMessageOptions::dontRequireReceiver);
    }
}

void MessageRoom::UpdateStatus() {
    // Recorded before the early returns, so that Update does not redraw an unchanged list every
    // frame.
    shownNames_ = Modules::listNamePlayer;
    if (Modules::listNamePlayer.size() < 2) return ResetDefault();
    if (textTitleMessage != nullptr) textTitleMessage->text = RoomName() + " (2/2)";
    RoomLink* link = NetworkMagnager::Link();
    const bool master = link != nullptr && link->IsMaster();
    // The creator of the room is entry 0 and the guest entry 1: with {"Ann", "Bob"} the master
    // reads "Bob" and the guest reads "Ann".
    if (nameCompetitor != nullptr) nameCompetitor->text = Modules::listNamePlayer[master ? 1 : 0];
    if (!master) return;
    for (GameObject* button : {butKick, butStart}) {
        if (button != nullptr) button->SendMessage("Enable", SendMessageOptions::dontRequireReceiver);
    }
}

void MessageRoom::ButtonKick() {
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->KickPlayer();
    DialogBox::PlayButtonSound();
}

void MessageRoom::ButtonStart() {
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->StartGame();
}

void MessageRoom::ButtonClose() {
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->CancelRoom();
    DialogBox::PlayButtonSound();
}

}  // namespace qv
