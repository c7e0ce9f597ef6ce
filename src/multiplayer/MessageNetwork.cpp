/*
 * Runs the lobby dialog: a room list on a timer, the player and room name fields, and a ranking
 * panel. CallStart connects and starts UpdateRooms, which draws the rooms the link holds and then
 * asks for newer ones. The create and join buttons check and save the names before they send a
 * request to the RoomLink; failures come back as quick messages, while success is noticed by
 * Update, which opens the room dialog. The ranking panel starts a coroutine that posts the score
 * and then loads the board.
 */
#include "multiplayer/MessageNetwork.h"

#include <string>
#include <vector>

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "multiplayer/ButtonRoom.h"
#include "multiplayer/MessageRoom.h"
#include "multiplayer/NetworkMagnager.h"
#include "online/BoardText.h"
#include "online/ScoreUpload.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"

namespace qv {

namespace {
constexpr std::size_t kMaxBoardLines = 10;

void StartLoading(GameObject* loading) {
    if (loading == nullptr) return;
    loading->SetActive(true);
    // The receiver is optional, so a loading object without a CallStart operation is simply shown.
    loading->SendMessage("CallStart", SendMessageOptions::dontRequireReceiver);
}

Label* FieldLabel(TextInput* input) { return input != nullptr ? input->textLabel : nullptr; }

Label* ChildLabel(GameObject& row, std::string_view name) {
    Transform* child = row.transform().Find(name);
    return child != nullptr ? child->gameObject().GetComponent<Label>() : nullptr;
}

// The placeholder colour of a field is its label's colour here.
Color LabelColor(TextInput* input) {
    Label* label = FieldLabel(input);
    // White only fills the gap when there is no label; SetLabelColor finds no label either, so it
    // is not drawn.
    return label != nullptr ? label->color : Color::white();
}

void SetLabelColor(TextInput* input, Color color) {
    if (Label* label = FieldLabel(input)) label->color = color;
}

const Color kRefused = Color::Rgb(255, 0, 0);

// Rows stack down from the template's place, one row height apart.
void PlaceBelow(GameObject& copy, const GameObject& row, std::size_t index) {
    // Only y is set, as x comes with the copy. Index 0 lands exactly on the template, which
    // ShowRooms hides afterwards; with rows 50 high, index 2 sits 100 below it.
    const auto* rowRect = row.GetComponent<UiRect>();
    auto* copyRect = copy.GetComponent<UiRect>();
    if (rowRect == nullptr || copyRect == nullptr) return;
    copyRect->anchoredPosition.y = rowRect->anchoredPosition.y - static_cast<float>(index) * rowRect->sizeDelta.y;
}
}  // namespace

void MessageNetwork::VisitFields(FieldVisitor& v) {
    v("panelNetwork", panelNetwork);
    v("panelRanking", panelRanking);
    v("contentFullA", contentFullA);
    v("loadingTextA", loadingTextA);
    v("contentFullB", contentFullB);
    v("loadingTextB", loadingTextB);
    v("inputNamePlay", inputNamePlay);
    v("inputNameRoom", inputNameRoom);
    v("contentListRoom", contentListRoom);
    v("quickMessageBox", quickMessageBox);
    v("textContentMessage", textContentMessage);
    v("textRanking", textRanking);
}

OperationTable MessageNetwork::DeclareOperations() {
    return OperationTable::Of<MessageNetwork>({
        {"OpenLobby", &MessageNetwork::OpenLobby},
        {"CallStart", &MessageNetwork::CallStart},
        {"UpdateRooms", &MessageNetwork::UpdateRooms},
        {"ButtonCreateRoom", &MessageNetwork::ButtonCreateRoom},
        {"ButtonJoinRandom", &MessageNetwork::ButtonJoinRandom},
        {"ButtonNetwork", &MessageNetwork::ButtonNetwork},
        {"ButtonRanking", &MessageNetwork::ButtonRanking},
        {"ButtonCloseBox", &MessageNetwork::ButtonCloseBox},
        {"HideQuickMessage", &MessageNetwork::HideQuickMessage},
        {"ReturnColorPlay", &MessageNetwork::ReturnColorPlay},
        {"ReturnColorRoom", &MessageNetwork::ReturnColorRoom},
        {"StartLoadRanking", &MessageNetwork::StartLoadRanking},
    });
}

void MessageNetwork::OpenLobby() {
    DialogBox::PlayButtonSound();
    DialogBox::Open(&gameObject());
    CallStart();
}

void MessageNetwork::CallStart() {
    if (RoomLink* link = NetworkMagnager::Link(); link != nullptr && !link->Connected())
        link->Connect(NetworkMagnager::kGameVersion);
    if (inputNamePlay != nullptr) inputNamePlay->text = Modules::namePlayOnline;
    if (inputNameRoom != nullptr) inputNameRoom->text = Modules::nameRoomOnline;
    // Both colours are kept so that ReturnColorPlay and ReturnColorRoom can undo the red of a
    // refused name.
    originColorPlay = LabelColor(inputNamePlay);
    originColorRoom = LabelColor(inputNameRoom);
    SetActiveIfSet(contentFullA, false);
    StartLoading(loadingTextA);
    SetActiveIfSet(panelNetwork, true);
    SetActiveIfSet(panelRanking, false);
    // The first refresh is due without delay. The operation is found by its name, so this string
    // must match the entry in DeclareOperations and the one ButtonCloseBox cancels.
    InvokeRepeating("UpdateRooms", 0, kUpdateSeconds);
}

// Once this player is in a room the room dialog shows it.
void MessageNetwork::Update() {
    RoomLink* link = NetworkMagnager::Link();
    NetworkMagnager* manager = NetworkMagnager::Current();
    GameObject* roomBox = manager != nullptr ? manager->messageRoomBox : nullptr;
    // A room can be entered by creating, by a random join or by picking a row, and this one test
    // catches all three. Checking activeSelf keeps the dialog from being opened again on each
    // frame.
    if (link != nullptr && link->InRoom() && roomBox != nullptr && !roomBox->activeSelf()) OpenRoomDialog(*roomBox);
}

void MessageNetwork::OpenRoomDialog(GameObject& roomBox) {
    DialogBox::Open(&roomBox);
    if (auto* room = roomBox.GetComponent<MessageRoom>()) {
        // Set before UpdateStatus, so the room dialog already knows its lobby when it refreshes.
        room->lobbyBox = &gameObject();
        room->UpdateStatus();
    }
}

void MessageNetwork::UpdateRooms() {
    RoomLink* link = NetworkMagnager::Link();
    // Until the link is connected the loading text stays up; the repeating timer simply tries
    // again on its next tick.
    if (link == nullptr || !link->Connected()) return;
    // True only on the first tick after connecting, since the loading object is switched off here
    // and later ticks pass it by.
    if (loadingTextA != nullptr && loadingTextA->activeSelf()) {
        SetActiveIfSet(contentFullA, true);
        loadingTextA->SetActive(false);
    }
    // Draws what the link already holds before asking for more, so the answer to this request
    // appears with the next tick, not this one.
    ShowRooms();
    link->RequestRooms();
}

void MessageNetwork::ShowRooms() {
    RoomLink* link = NetworkMagnager::Link();
    // While the player is in a room the list is left as it stands, because the room dialog has
    // taken over.
    if (link == nullptr || link->InRoom() || contentListRoom == nullptr) return;
    GameObject* row = nullptr;
    for (int index = contentListRoom->transform().childCount() - 1; index >= 0; --index) {
        GameObject& child = contentListRoom->transform().GetChild(index)->gameObject();
        // The name is what tells the template from the copies of the last refresh, which are
        // called Room1, Room2 and so on. Renaming the template in the scene would get it destroyed
        // here.
        if (child.name != kTemplateRow) GameObject::Destroy(&child);
        else row = &child;
    }
    if (row == nullptr) return;
    // The template is active while the copies are taken and hidden again after the loop, so it
    // does not show as a room of its own, even when there are no rooms.
    row->SetActive(true);
    const std::vector<RoomLink::RoomEntry> rooms = link->Rooms();
    for (std::size_t index = 0; index < rooms.size() && index < kMaxRoomsListed; ++index) {
        GameObject& copy = Instantiate(*row, &contentListRoom->transform());
        copy.name = "Room" + std::to_string(index + 1);
        PlaceBelow(copy, *row, index);
        if (Label* member = ChildLabel(copy, "Member"))
            member->text = std::to_string(rooms[index].players) + "/" + std::to_string(rooms[index].maxPlayers);
        Label* name = ChildLabel(copy, "Name");
        if (name != nullptr) name->text = rooms[index].name;
        // A row without a Name label is left unwired: its button keeps the values it was copied
        // with.
        if (auto* button = copy.GetComponent<ButtonRoom>(); button != nullptr && name != nullptr) {
            button->nameRoom = name->text;
            button->networkManagerBox = &gameObject();
        }
    }
    row->SetActive(false);
}

std::string MessageNetwork::Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    // A blank text has no character to keep; leaving here also keeps npos out of the length
    // calculation below.
    if (first == std::string_view::npos) return {};
    // Both positions are inclusive, hence the + 1: " Al " has its first letter at 1 and its last
    // at 2, which gives a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

bool MessageNetwork::CheckAndSavePlay() {
    // A missing field counts as an empty name and is refused like one.
    const std::string name = Trimmed(inputNamePlay != nullptr ? inputNamePlay->text : "");
    if (name.empty()) {
        SetLabelColor(inputNamePlay, kRefused);
        Invoke("ReturnColorPlay", kMessageSeconds);
        return false;
    }
    // The trimmed name is what gets stored; the input field itself keeps the text as typed.
    Modules::namePlayOnline = name;
    SavedProgress::SaveNetworkNamePlay();
    return true;
}

bool MessageNetwork::CheckAndSaveRoom() {
    const std::string name = Trimmed(inputNameRoom != nullptr ? inputNameRoom->text : "");
    if (name.empty()) {
        SetLabelColor(inputNameRoom, kRefused);
        Invoke("ReturnColorRoom", kMessageSeconds);
        return false;
    }
    Modules::nameRoomOnline = name;
    SavedProgress::SaveNetworkNameRoom();
    return true;
}

void MessageNetwork::ReturnColorPlay() { SetLabelColor(inputNamePlay, originColorPlay); }
void MessageNetwork::ReturnColorRoom() { SetLabelColor(inputNameRoom, originColorRoom); }

void MessageNetwork::ButtonCreateRoom() {
    // The second check runs only when the first passes, so one field at most turns red per click.
    // The player's name is already saved by then, even if the room's name is refused.
    if (!CheckAndSavePlay() || !CheckAndSaveRoom()) return;
    RoomLink* link = NetworkMagnager::Link();
    if (link == nullptr) return ShowQuickMessage("There is no room service at this time!", kMessageSeconds);
    // The field cannot be null here, because CheckAndSaveRoom refuses a missing one.
    link->CreateRoom(inputNameRoom->text, 2);
}

void MessageNetwork::ButtonJoinRandom() {
    if (!CheckAndSavePlay()) return;
    if (RoomLink* link = NetworkMagnager::Link()) link->JoinRandomRoom();
}

void MessageNetwork::ButtonJoinSelect(const std::string& nameRoom) {
    if (!CheckAndSavePlay()) return;
    if (RoomLink* link = NetworkMagnager::Link()) link->JoinRoom(nameRoom);
}

void MessageNetwork::OnCreateFailed() {
    // A failure can come in after the lobby was closed; it is then dropped instead of opening the
    // message box on a hidden dialog.
    if (gameObject().activeInHierarchy())
        ShowQuickMessage("Room name already exists, please enter another name!", kMessageSeconds);
}

void MessageNetwork::OnJoinRandomFailed() {
    if (gameObject().activeInHierarchy())
        ShowQuickMessage("No room is found at this time, please create a new room!", kMessageSeconds);
}

void MessageNetwork::OnJoinFailed() {
    if (gameObject().activeInHierarchy())
        ShowQuickMessage("The race was started in this room, please choose another room!", kMessageSeconds);
}

void MessageNetwork::ShowQuickMessage(std::string_view messageInput, float timeHide) {
    // The earlier message's timer must go first. Otherwise a message shown one second after
    // another would be hidden by the older timer, one second too early.
    CancelInvoke("HideQuickMessage");
    SetActiveIfSet(quickMessageBox, true);
    if (textContentMessage != nullptr) textContentMessage->text = std::string(messageInput);
    Invoke("HideQuickMessage", timeHide);
}

void MessageNetwork::HideQuickMessage() { SetActiveIfSet(quickMessageBox, false); }

void MessageNetwork::ButtonNetwork() {
    SetActiveIfSet(panelNetwork, true);
    SetActiveIfSet(panelRanking, false);
    DialogBox::PlayButtonSound();
}

void MessageNetwork::ButtonRanking() {
    SetActiveIfSet(panelNetwork, false);
    SetActiveIfSet(panelRanking, true);
    // The board is hidden behind the loading object until ShowBoard swaps the two, so old rows are
    // not shown as if they were new.
    SetActiveIfSet(contentFullB, false);
    StartLoading(loadingTextB);
    StartLoadRanking();
    DialogBox::PlayButtonSound();
}

void MessageNetwork::ButtonCloseBox() {
    // Ends the repeating refresh, so a closed lobby does not go on asking for rooms.
    CancelInvoke("UpdateRooms");
    CancelInvoke("HideQuickMessage");
    // Its timer was just cancelled, so the message is hidden by hand; otherwise it would still be
    // showing when the lobby opens again.
    HideQuickMessage();
    DialogBox::Close(&gameObject());
    DialogBox::PlayButtonSound();
}

void MessageNetwork::StartLoadRanking() { StartCoroutine(PostScoreAndLoadBoard()); }

Routine MessageNetwork::PostScoreAndLoadBoard() {
    // The post is awaited before the board is requested, so the board that comes back can already
    // count this player's score.
    co_await ScoreUpload::PostScore(client_, statusPost);
    // The request is a local of the coroutine and lives across the wait, which is why its reply
    // can still be read afterwards.
    const auto request = client_.Post(Modules::linkGetDataMultiplayer, ScoreUpload::MultiplayerBoardForm());
    co_await client_.WaitReply(*request, Modules::requestTime, Modules::maxTime);
    const std::string reply = ServiceClient::ReplyText(*request);
    // No answer at all leaves the loading label; "null" is an empty board.
    if (reply.empty()) co_return;
    ShowBoard(reply);
}

void MessageNetwork::ShowBoard(const std::string& reply) {
    // A reply that stands for nothing is not parsed; it gives no rows and ends up as the "-"
    // below.
    const std::vector<BoardRow> rows = BoardText::IsNothing(reply) ? std::vector<BoardRow>{} : BoardText::Parse(reply);
    std::string lines;
    // Ranks count from 1 while the index counts from 0, so a first row named Fox with score 900
    // becomes "1. Fox   900". Rows after the tenth are left out.
    for (std::size_t index = 0; index < rows.size() && index < kMaxBoardLines; ++index)
        lines += std::to_string(index + 1) + ". " + rows[index].name + "   " + rows[index].score + "\n";
    if (textRanking != nullptr) textRanking->text = lines.empty() ? "-" : lines;
    // This point is reached only with a reply in hand, so the loading object gives way even to an
    // empty board.
    SetActiveIfSet(loadingTextB, false);
    SetActiveIfSet(contentFullB, true);
}

}  // namespace qv
