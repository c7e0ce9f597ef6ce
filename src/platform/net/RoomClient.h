#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/RoomListener.h"
#include "platform/net/RoomStream.h"
#include "platform/net/RoomTypes.h"

namespace qv {

struct RoomConnectSettings {
    // "host:port" of any node of the room service; the port defaults to RoomClient::kDefaultPort.
    std::string address;
    // Checked by the service: another version is refused with a reason (OnConnectFailed).
    std::string gameVersion = "v1.0";
    // Shown to the others in RoomInfo::players; the race's own names travel in remote calls.
    std::string playerName;
};

// The game's side of the realtime room service (services/rooms): lobby, rooms of two, remote calls and networked
// objects with a per-object stream.
//
// Nothing blocks and no thread is started: every operation queues a message, and Service(), called once per
// frame on the main thread, sends what is queued, reads what arrived and calls the listener. Operations that do
// not fit the current state (a join while in a room, a call outside a room) do nothing and return false, with
// the reason logged; their answers (OnJoinedRoom, OnJoinRandomFailed, ...) come from a later Service().
//
// A join whose room is held by another node (several nodes sharing Redis) is answered with that node's address:
// the client reconnects there and joins again by itself; the game sees only OnJoinedRoom, or a failure.
//
// Not thread-safe: one thread owns the client.
class RoomClient {
public:
    static constexpr int kDefaultPort = 7355;
    using Clock = std::chrono::steady_clock;
    // Called on the object's owner with a writing stream at the send rate, and on the others with a reading
    // stream for each step the owner sent.
    using StreamObserver = std::function<void(RoomStream& stream)>;

    RoomClient();
    ~RoomClient();  // disconnects at once, without notifications
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Not owned; may be null. Set it before Connect to hear every answer.
    void SetListener(RoomListener* listener);

    // --- Connection ---
    // Starts connecting; OnConnectedToLobby or OnConnectFailed follows. False when already connected or
    // connecting, or the address is unusable.
    bool Connect(const RoomConnectSettings& settings);
    // Leaves any room and closes the connection; no notification follows.
    void Disconnect();
    // Sends what is queued and handles what arrived, then returns; with a wait, waits up to that long for the
    // first arrival (tests and tools; the game passes none).
    void Service(std::chrono::milliseconds wait = std::chrono::milliseconds(0));

    // --- State ---
    bool IsConnected() const;   // connected to a node (in the lobby or in a room)
    bool IsConnecting() const;  // Connect called (or a redirect under way), not yet in the lobby
    bool InLobby() const;       // connected and in no room
    bool InRoom() const;
    bool IsMaster() const;               // in a room, as its master
    RoomPlayerId LocalPlayerId() const;  // 0 when not connected
    // Round-trip time to the node in milliseconds, as the transport measures it; 0 when not connected.
    int RoundTripMilliseconds() const;
    // Streams are sent this many times a second (the service says how many when the connection opens).
    int SendRate() const;

    // --- Lobby ---
    bool JoinRandomRoom();  // OnJoinedRoom, or OnJoinRandomFailed when no open room has space
    // An empty name asks the service to make one up. maxPlayers is at most 2 (the service's limit).
    bool CreateRoom(std::string_view name, int maxPlayers = 2);  // OnCreatedRoom + OnJoinedRoom, or OnCreateRoomFailed
    bool JoinRoom(std::string_view name);                        // OnJoinedRoom, or OnJoinRoomFailed
    // Asks for the lobby's rooms (every node's when nodes share Redis); OnRoomListUpdated follows.
    bool RequestRoomList();
    const std::vector<RoomSummary>& RoomList() const;  // the last list received, open rooms only

    // --- Room ---
    bool LeaveRoom();  // OnLeftRoom follows
    // The room this player is in; empty (no name, no players) outside a room.
    const RoomInfo& CurrentRoom() const;
    // Master only: closes the room to new players (or opens it again).
    bool SetRoomOpen(bool open);

    // --- Remote calls ---
    // Sends `method` with its arguments through the view `viewId` (both devices must use the same number) to
    // the target. False, with nothing sent, outside a room or when the message would break the wire bounds.
    bool Call(RoomTarget target, std::string_view method, RoomValues arguments = {}, std::int32_t viewId = 1);

    // --- Networked objects ---
    // Creates an object from the named template, owned by this player, present on every device of the room
    // (OnObjectCreated on the others). Null outside a room. The pointer lives until the object is destroyed.
    const RoomObject* Instantiate(std::string_view templateName);
    // Owner only; gone here at once, and OnObjectDestroyed follows on the other devices.
    bool Destroy(RoomObjectId id);
    // The room's objects, own and others'.
    std::vector<const RoomObject*> Objects() const;
    // The first object whose Name() is `name` ("PreSyncServer(Clone)"), or null.
    const RoomObject* FindObject(std::string_view name) const;
    // Runs the observer at each serialization step of the object (replacing any earlier one); an empty
    // function stops observing. Streams that arrive for an unobserved object are dropped.
    void Observe(RoomObjectId id, StreamObserver observer);

private:
    class Session;
    std::unique_ptr<Session> session_;
};

}  // namespace qv
