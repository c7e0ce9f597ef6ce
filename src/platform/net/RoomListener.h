#pragma once

#include <string_view>

#include "platform/net/RoomTypes.h"

namespace qv {

// What the room client tells the game, always from inside RoomClient::Service, on the thread that calls it, in
// the order the service sent it. Every notification has an empty default, so a listener overrides what it needs.
// A listener may call any RoomClient operation from a notification, Disconnect included.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    // --- The six notifications the race is built on ---
    // This player created the room it is now in (as master). OnJoinedRoom follows.
    virtual void OnCreatedRoom() {}
    // This player entered a room: its own creation, a random join or a join by name.
    virtual void OnJoinedRoom() {}
    // This player's LeaveRoom is done (a kicked player leaves by it too); it is in the lobby.
    virtual void OnLeftRoom() {}
    // Another player left this player's room (left, disconnected, or its node died). When the master left, this
    // player is the master by now.
    virtual void OnPlayerLeftRoom(const RoomPlayer& player) { (void)player; }
    // The connection to the service broke after it was established (not after Disconnect). Whatever the room
    // was, it is gone; the client is disconnected. No OnLeftRoom follows.
    virtual void OnConnectionLost(std::string_view reason) { (void)reason; }
    // A random join found no open room.
    virtual void OnJoinRandomFailed(std::string_view reason) { (void)reason; }

    // --- More of the service's answers ---
    // Connected and in the lobby.
    virtual void OnConnectedToLobby() {}
    // The connection was not made: no answer at the address, or the service refused it, for example for another
    // game version ("the service runs v1.0, this game is v0.9"). The reason is for the player to read.
    virtual void OnConnectFailed(std::string_view reason) { (void)reason; }
    // CreateRoom failed (the name is taken, too long, ...).
    virtual void OnCreateRoomFailed(std::string_view reason) { (void)reason; }
    // JoinRoom failed (no such room, full, closed).
    virtual void OnJoinRoomFailed(std::string_view reason) { (void)reason; }
    // Another player entered this player's room.
    virtual void OnPlayerEnteredRoom(const RoomPlayer& player) { (void)player; }
    // The master changed (the master left). `masterId` may be this player's id.
    virtual void OnMasterChanged(RoomPlayerId masterId) { (void)masterId; }
    // A fresh room list arrived (after RequestRoomList); RoomClient::RoomList() holds it too.
    virtual void OnRoomListUpdated() {}

    // --- The room's traffic ---
    // A remote call addressed to this player (others, master, or all, the sender included).
    virtual void OnRemoteCall(const RoomCall& call) { (void)call; }
    // Another player created a networked object (also sent for objects that existed before this player joined).
    // The game makes its copy from `object.templateName` and may observe its stream (RoomClient::Observe).
    virtual void OnObjectCreated(const RoomObject& object) { (void)object; }
    // A networked object is gone: its owner destroyed it or left the room.
    virtual void OnObjectDestroyed(const RoomObject& object) { (void)object; }
};

}  // namespace qv
