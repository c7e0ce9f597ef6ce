/*
 * Runs the search for an opponent as a chain of timed calls. CallStart resets the state and enters
 * CheckRooms, which reschedules itself each second until two players share a room and then hands
 * over to RunCountTime, which counts down and asks the NetworkMagnager to start the game. A failed
 * random join leads to a new room in OnJoinRandomFailed, and a failed connection ends the polling
 * in OnConnectFailed.
 */
#include "multiplayer/MessageFindOpponent.h"

#include <string>

#include "core/DialogBox.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "multiplayer/NetworkMagnager.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
void ShowAvatar(UiImage* image, const std::shared_ptr<const Image>& avatar) {
    if (image == nullptr) return;
    image->sprite = Modules::iconAvatarNull;
    image->SetTexture(avatar);
}
}  // namespace

void MessageFindOpponent::VisitFields(FieldVisitor& v) {
    v("myAvatar", myAvatar);
    v("enemyAvatar", enemyAvatar);
    v("iconLoading", iconLoading);
    v("numLoading", numLoading);
    v("textStatus", textStatus);
}

OperationTable MessageFindOpponent::DeclareOperations() {
    return OperationTable::Of<MessageFindOpponent>({
        {"CallStart", &MessageFindOpponent::CallStart},
        {"CheckRooms", &MessageFindOpponent::CheckRooms},
        {"RunCountTime", &MessageFindOpponent::RunCountTime},
        {"UpdateAvatarEnemy", &MessageFindOpponent::UpdateAvatarEnemy},
        {"ButtonCloseBox", &MessageFindOpponent::ButtonCloseBox},
    });
}

void MessageFindOpponent::CallStart() {
    RoomLink* link = NetworkMagnager::Link();
    if (link != nullptr && !link->Connected()) link->Connect(NetworkMagnager::kGameVersion);
    // Cleared before UpdateAvatarEnemy runs below, so a new search does not begin with the last
    // opponent's picture.
    Modules::fbEnemyAvatar = nullptr;
    ShowAvatar(myAvatar, Modules::fbMyAvatar);
    UpdateAvatarEnemy();
    if (iconLoading != nullptr) iconLoading->SetActive(true);
    if (numLoading != nullptr) numLoading->gameObject().SetActive(false);
    countTime = kCountFrom;
    randomRoom = false;
    isClose = false;
    createPending = false;
    ShowStatus(link != nullptr ? "onlineSearching" : "onlineNoService");
    // Comes last because CheckRooms reads randomRoom at once; a flag left from an earlier search
    // would keep it from joining.
    CheckRooms();
}

void MessageFindOpponent::ShowStatus(const char* key) { SceneWidgets::ShowText(textStatus, key); }

void MessageFindOpponent::CheckRooms() {
    RoomLink* link = NetworkMagnager::Link();
    if (link == nullptr) return;
    if (!link->InRoom()) {
        // The flag allows one random join per search, so later ticks do not send another while the
        // first is unanswered. If it fails, OnJoinRandomFailed creates a room and this loop goes
        // on waiting in it.
        if (link->InLobby() && !randomRoom) {
            link->JoinRandomRoom();
            randomRoom = true;
        }
    } else if (link->PlayerCount() >= 2) {
        if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->SyncAvatar();
        if (iconLoading != nullptr) iconLoading->SetActive(false);
        if (numLoading != nullptr) {
            numLoading->gameObject().SetActive(true);
            numLoading->text = std::to_string(countTime);
        }
        ShowStatus("onlineGetReady");
        // Returning without a new Invoke ends the polling, and the countdown timer takes over. Its
        // first tick comes a second later, so the starting number stays visible for that second.
        InvokeRepeating("RunCountTime", kCheckSeconds, kCheckSeconds);
        return;
    }
    if (link->Connected() || link->InLobby()) ShowStatus("onlineSearching");
    Invoke("CheckRooms", kCheckSeconds);
}

void MessageFindOpponent::OnJoinRandomFailed() {
    // The answer can arrive after the player has closed the dialog, and then no room may be opened
    // for them.
    if (isClose || !gameObject().activeInHierarchy()) return;
    RoomLink* link = NetworkMagnager::Link();
    if (link == nullptr) return;
    // Set before the request, so ClosedWhileCreating is right however soon the answer comes. It
    // stays set until the next CallStart.
    createPending = true;
    link->CreateRoom("", 2);
}

void MessageFindOpponent::OnConnectFailed(const std::string& reason) {
    // With the polling stopped, no later tick can replace the reason with the searching text.
    CancelInvoke("CheckRooms");
    if (iconLoading != nullptr) iconLoading->SetActive(false);
    if (textStatus != nullptr) textStatus->text = Services().texts->Text("onlineNoService") + "\n" + reason;
}

void MessageFindOpponent::RunCountTime() {
    --countTime;
    if (numLoading != nullptr) numLoading->text = std::to_string(countTime);
    // Starting from 3, the ticks show 2, 1 and 0, and the game starts on the third. The timers are
    // cancelled first, or StartGame would be called again each second.
    if (countTime >= 1) return;
    CancelInvoke();
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->StartGame();
}

void MessageFindOpponent::UpdateAvatarEnemy() { ShowAvatar(enemyAvatar, Modules::fbEnemyAvatar); }

void MessageFindOpponent::ButtonCloseBox() {
    // Stops the polling and the countdown alike, so a closed dialog cannot go on to start a game.
    CancelInvoke();
    DialogBox::Close(&gameObject());
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->CancelRoom();
    DialogBox::PlayButtonSound();
    isClose = true;
}

}  // namespace qv
