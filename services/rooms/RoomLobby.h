#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/net/RoomWire.h"
#include "rooms/RoomOutbox.h"
#include "rooms/SharedDirectory.h"

namespace qv::rooms {

// The rooms of one node and who is in them. Every request of a player comes in through Handle; answers and the
// room's traffic go out through the outbox, only ever to players of the sender's own room. A request that an
// honest client never sends (a stream for an object it does not own, a call outside a room) is a protocol
// error: Handle returns why, changes nothing, and the node drops the player. With nodes sharing a directory, a
// join of a room held elsewhere is answered with that node's address.
class RoomLobby {
public:
    static constexpr int kMaxPlayers = static_cast<int>(wire::kMaxRoomPlayers);

    // Rooms it names itself are called `roomNamePrefix` and a number.
    RoomLobby(RoomOutbox& outbox, SharedDirectory& directory, std::string roomNamePrefix = "room-")
        : outbox_(outbox), directory_(directory), roomNamePrefix_(std::move(roomNamePrefix)) {}

    void Enter(RoomPlayerId player, std::string name);
    // The player's connection is gone: it leaves its room, the others are told.
    void Remove(RoomPlayerId player);
    // Empty, or the protocol error. Calls and streams are moved on to the room, not copied.
    std::string Handle(RoomPlayerId player, wire::ClientMessage message);

    std::size_t PlayerCount() const { return players_.size(); }
    std::size_t RoomCount() const { return rooms_.size(); }
    // Every player of every room, for a stopping node to tell.
    std::vector<RoomPlayerId> Players() const;

    // What a request's handler does; public so the message visitor reaches them.
    std::string Request(RoomPlayerId player, const wire::Hello& message);
    std::string Request(RoomPlayerId player, const wire::JoinRandom& message);
    std::string Request(RoomPlayerId player, const wire::CreateRoom& message);
    std::string Request(RoomPlayerId player, const wire::JoinRoom& message);
    std::string Request(RoomPlayerId player, const wire::ListRooms& message);
    std::string Request(RoomPlayerId player, const wire::LeaveRoom& message);
    std::string Request(RoomPlayerId player, const wire::SetRoomOpen& message);
    std::string Request(RoomPlayerId player, wire::SendCall&& message);
    std::string Request(RoomPlayerId player, const wire::CreateObject& message);
    std::string Request(RoomPlayerId player, const wire::DestroyObject& message);
    std::string Request(RoomPlayerId player, wire::SendStream&& message);

private:
    struct Room {
        RoomInfo info;
        std::vector<RoomObject> objects;
    };
    struct Player {
        std::string name;
        Room* room = nullptr;
    };

    void Join(RoomPlayerId player, Room& room);
    void Leave(RoomPlayerId player, bool tellLeaver);
    // Tells the player its request failed; not a protocol error, so the answer is empty.
    std::string Failed(RoomPlayerId player, wire::FailedRequest request, std::string reason);
    void ToOthers(const Room& room, RoomPlayerId sender, const wire::ServiceMessage& message);
    // Keeps the random-join set and the shared directory up to date with the room.
    void Changed(const Room& room);
    static bool HasSpace(const Room& room);
    std::string NewRoomName();
    // The sender's own object of its room, or null.
    const RoomObject* OwnObject(RoomPlayerId player, RoomObjectId id) const;

    RoomOutbox& outbox_;
    SharedDirectory& directory_;
    const std::string roomNamePrefix_;
    std::unordered_map<RoomPlayerId, Player> players_;
    std::map<std::string, Room, std::less<>> rooms_;
    std::set<std::string, std::less<>> waiting_;  // open rooms with space, for random joins
    std::uint64_t roomsNamed_ = 0;
};

}  // namespace qv::rooms
