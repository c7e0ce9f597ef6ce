#pragma once

#include <string>

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;
class UiImage;

// The find-opponents dialog: connects, joins a random room or creates one and waits in it, and once two
// are in counts down from 3 and lets the master start the race. Closing it leaves the room.
class MessageFindOpponent final : public Behaviour {
    QV_COMPONENT(MessageFindOpponent)

public:
    static constexpr int kCountFrom = 3;
    static constexpr float kCheckSeconds = 1;

    UiImage* myAvatar = nullptr;
    UiImage* enemyAvatar = nullptr;
    GameObject* iconLoading = nullptr;
    Label* numLoading = nullptr;
    // What the dialog says while it searches, and instead when there is no room service at all.
    Label* textStatus = nullptr;
    bool randomRoom = false;
    int countTime = kCountFrom;
    bool isClose = false;
    // A room is being created after the random join failed.
    bool createPending = false;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void CallStart();
    void CheckRooms();
    void RunCountTime();
    void UpdateAvatarEnemy();
    void ButtonCloseBox();
    // The service found no open room: unless the dialog was closed, this player opens one and waits.
    void OnJoinRandomFailed();
    // The service could not be reached or refused this game: the dialog shows why.
    void OnConnectFailed(const std::string& reason);
    bool ClosedWhileCreating() const { return isClose && createPending; }

private:
    void ShowStatus(const char* key);
};

}  // namespace qv
