#pragma once

#include <string>
#include <string_view>

#include "online/ServiceClient.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"

namespace qv {

class Label;
class TextInput;

// The lobby dialog: the player's and the room's names, create, join random and the list of open rooms on
// the network panel; the multiplayer board on the ranking panel. Once this player is in a room the room
// dialog takes its place.
class MessageNetwork final : public Behaviour {
    QV_COMPONENT(MessageNetwork)

public:
    static constexpr std::size_t kMaxRoomsListed = 10;
    static constexpr float kUpdateSeconds = 3;
    static constexpr float kMessageSeconds = 1;
    static constexpr std::string_view kTemplateRow = "Item";

    GameObject* panelNetwork = nullptr;
    GameObject* panelRanking = nullptr;
    GameObject* contentFullA = nullptr;
    GameObject* loadingTextA = nullptr;
    GameObject* contentFullB = nullptr;
    GameObject* loadingTextB = nullptr;
    TextInput* inputNamePlay = nullptr;
    TextInput* inputNameRoom = nullptr;
    Color originColorPlay;
    Color originColorRoom;
    GameObject* contentListRoom = nullptr;
    GameObject* quickMessageBox = nullptr;
    Label* textContentMessage = nullptr;
    // The board's rows, one line each.
    Label* textRanking = nullptr;
    bool statusPost = false;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Update() override;

    // The menu's control for named rooms: shows the dialog and prepares it.
    void OpenLobby();
    void CallStart();
    void UpdateRooms();
    // The rows of the list the service last gave; the repeating UpdateRooms also asks for the next one.
    void ShowRooms();
    bool CheckAndSavePlay();
    bool CheckAndSaveRoom();
    void ButtonCreateRoom();
    void ButtonJoinRandom();
    void ButtonJoinSelect(const std::string& nameRoom);
    void ButtonNetwork();
    void ButtonRanking();
    void ButtonCloseBox();
    void ShowQuickMessage(std::string_view messageInput, float timeHide);
    void HideQuickMessage();
    void ReturnColorPlay();
    void ReturnColorRoom();
    void StartLoadRanking();

    void OnCreateFailed();
    void OnJoinRandomFailed();
    void OnJoinFailed();

    // Text without white space at either end.
    static std::string Trimmed(std::string_view text);

private:
    Routine PostScoreAndLoadBoard();
    void ShowBoard(const std::string& reply);
    void OpenRoomDialog(GameObject& roomBox);

    ServiceClient client_;
};

}  // namespace qv
