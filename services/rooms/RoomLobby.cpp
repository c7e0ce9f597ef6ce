/*
 * Runs the rooms of one node as state that player messages change. Enter must come first; Handle
 * then picks the Request overload for the message, which checks it and either acts on it or
 * returns a protocol error. Membership changes in Join and Leave, and both call Changed, except
 * when the last player leaves and the room is removed. Player::room points into rooms_, whose map
 * nodes stay in place while other rooms come and go. waiting_ holds the names of rooms in rooms_
 * that are open and not full.
 */
#include "rooms/RoomLobby.h"

#include <algorithm>

namespace qv::rooms {

using namespace wire;

void RoomLobby::Enter(RoomPlayerId player, std::string name) { players_[player] = Player{std::move(name), nullptr}; }

void RoomLobby::Remove(RoomPlayerId player) {
    // Leave finds the room through players_, so it runs before the erase; the other order would
    // leave the player as a member of its room.
    Leave(player, false);
    players_.erase(player);
}

// The ids are a copy, so a caller may remove players while going through them; players in no room
// are included.
std::vector<RoomPlayerId> RoomLobby::Players() const {
    std::vector<RoomPlayerId> ids;
    ids.reserve(players_.size());
    for (const auto& [id, player] : players_) ids.push_back(id);
    return ids;
}

std::string RoomLobby::Handle(RoomPlayerId player, ClientMessage message) {
    // Handlers below look the player up with at(), which throws for an unknown id.
    if (!players_.contains(player)) return "a request before the greeting";
    return std::visit([&](auto& request) { return Request(player, std::move(request)); }, message);
}

bool RoomLobby::HasSpace(const Room& room) { return static_cast<int>(room.info.players.size()) < room.info.maxPlayers; }

void RoomLobby::Changed(const Room& room) {
    if (room.info.open && HasSpace(room)) {
        waiting_.insert(room.info.name);
    } else {
        waiting_.erase(room.info.name);
    }
    const RoomSummary summary{room.info.name, static_cast<int>(room.info.players.size()), room.info.maxPlayers};
    // The node is left empty here; RedisDirectory writes its own address and ignores this field.
    directory_.Publish(DirectoryRoom{summary, room.info.open, {}});
}

std::string RoomLobby::Failed(RoomPlayerId player, FailedRequest request, std::string reason) {
    outbox_.Send(player, RequestFailed{request, std::move(reason)});
    return {};
}

void RoomLobby::ToOthers(const Room& room, RoomPlayerId sender, const ServiceMessage& message) {
    for (const RoomPlayer& member : room.info.players) {
        if (member.id != sender) outbox_.Send(member.id, message);
    }
}

void RoomLobby::Join(RoomPlayerId player, Room& room) {
    Player& joiner = players_.at(player);
    const RoomPlayer entry{player, joiner.name};
    ToOthers(room, player, PlayerEntered{entry});
    // Added before RoomJoined is built, so the list the joiner gets includes itself.
    room.info.players.push_back(entry);
    joiner.room = &room;
    Changed(room);
    outbox_.Send(player, RoomJoined{room.info});
    // Objects made before this player came are present on its device too.
    for (const RoomObject& object : room.objects) outbox_.Send(player, ObjectCreated{object});
}

void RoomLobby::Leave(RoomPlayerId player, bool tellLeaver) {
    const auto found = players_.find(player);
    if (found == players_.end() || !found->second.room) return;
    Room& room = *found->second.room;
    found->second.room = nullptr;
    std::erase_if(room.info.players, [&](const RoomPlayer& member) { return member.id == player; });
    // The others get no ObjectDestroyed for these; PlayerLeft is the only message sent to them
    // here.
    std::erase_if(room.objects, [&](const RoomObject& object) { return object.ownerId == player; });
    if (tellLeaver) outbox_.Send(player, LeftRoom{});
    // An empty room ends here: `room` is gone after the erase, so nothing below may run.
    if (room.info.players.empty()) {
        waiting_.erase(room.info.name);
        directory_.Withdraw(room.info.name);
        rooms_.erase(room.info.name);
        return;
    }
    // Join appends, so the front is the member who has been in the room longest.
    if (room.info.masterId == player) room.info.masterId = room.info.players.front().id;
    ToOthers(room, player, PlayerLeft{player, room.info.masterId});
    Changed(room);
}

// The name comes back already claimed in the directory. The number also grows on a failed try:
// with room-1 taken, room-2 is next.
std::string RoomLobby::NewRoomName() {
    std::string name;
    do {
        name = roomNamePrefix_ + std::to_string(++roomsNamed_);
    } while (rooms_.contains(name) || !directory_.Claim(name));
    return name;
}

std::string RoomLobby::Request(RoomPlayerId, const Hello&) { return "a second greeting"; }

std::string RoomLobby::Request(RoomPlayerId player, const JoinRandom&) {
    if (players_.at(player).room) return Failed(player, FailedRequest::joinRandom, "already in a room");
    if (!waiting_.empty()) {
        // Names are sorted, so the first waiting one is joined. The result of find needs no check,
        // as Leave removes an emptied room from waiting_ and rooms_ together.
        Join(player, rooms_.find(*waiting_.begin())->second);
    } else if (const std::optional<DirectoryRoom> elsewhere = directory_.FindWaiting()) {
        outbox_.Send(player, Redirect{elsewhere->node, elsewhere->summary.name});
    } else {
        Failed(player, FailedRequest::joinRandom, "no open room");
    }
    return {};
}

std::string RoomLobby::Request(RoomPlayerId player, const CreateRoom& message) {
    if (players_.at(player).room) return Failed(player, FailedRequest::createRoom, "already in a room");
    if (message.maxPlayers < 1 || message.maxPlayers > kMaxPlayers) {
        return Failed(player, FailedRequest::createRoom, "a room holds 1 or 2 players");
    }
    const std::string name = message.name.empty() ? NewRoomName() : message.name;
    // A generated name was already claimed by NewRoomName, and a second Claim would find it taken.
    // A chosen name is claimed here, after the local check.
    const bool taken = !message.name.empty() && (rooms_.contains(name) || !directory_.Claim(name));
    if (taken) return Failed(player, FailedRequest::createRoom, "a room of that name exists");
    Room& room = rooms_[name];
    room.info = RoomInfo{name, message.maxPlayers, true, player, {}};
    outbox_.Send(player, RoomCreated{});
    Join(player, room);
    return {};
}

std::string RoomLobby::Request(RoomPlayerId player, const JoinRoom& message) {
    if (players_.at(player).room) return Failed(player, FailedRequest::joinRoom, "already in a room");
    const auto found = rooms_.find(message.name);
    if (found == rooms_.end()) {
        // Whether that room is open or has space isn't checked here; its own node decides on the
        // join.
        if (const std::optional<DirectoryRoom> elsewhere = directory_.Find(message.name)) {
            outbox_.Send(player, Redirect{elsewhere->node, message.name});
        } else {
            Failed(player, FailedRequest::joinRoom, "no room of that name");
        }
        return {};
    }
    if (!found->second.info.open) return Failed(player, FailedRequest::joinRoom, "the room is closed");
    if (!HasSpace(found->second)) return Failed(player, FailedRequest::joinRoom, "the room is full");
    Join(player, found->second);
    return {};
}

std::string RoomLobby::Request(RoomPlayerId player, const ListRooms&) {
    RoomList list;
    for (const auto& [name, room] : rooms_) {
        if (list.rooms.size() == kMaxListedRooms) break;
        // Full rooms are listed too, with their counts.
        if (room.info.open) {
            list.rooms.push_back({name, static_cast<int>(room.info.players.size()), room.info.maxPlayers});
        }
    }
    // The loop above stops at kMaxListedRooms, so the difference can't fall below zero; the
    // directory only fills the places left.
    for (RoomSummary& other : directory_.OtherRooms(kMaxListedRooms - list.rooms.size())) {
        list.rooms.push_back(std::move(other));
    }
    outbox_.Send(player, list);
    return {};
}

std::string RoomLobby::Request(RoomPlayerId player, const LeaveRoom&) {
    // Leaving twice is a race an honest client can lose (the room went while the request travelled).
    if (players_.at(player).room) {
        Leave(player, true);
    } else {
        outbox_.Send(player, LeftRoom{});
    }
    return {};
}

std::string RoomLobby::Request(RoomPlayerId player, const SetRoomOpen& message) {
    Room* room = players_.at(player).room;
    if (!room) return "a room setting outside a room";
    if (room->info.masterId != player) return "a room setting from a player who is not the master";
    room->info.open = message.open;
    Changed(*room);
    // The master who sent the request gets the message too.
    for (const RoomPlayer& member : room->info.players) outbox_.Send(member.id, RoomOpenChanged{message.open});
    return {};
}

std::string RoomLobby::Request(RoomPlayerId player, SendCall&& message) {
    const Room* room = players_.at(player).room;
    if (!room) return "a remote call outside a room";
    const CallArrived arrived{
        RoomCall{player, message.viewId, std::move(message.method), std::move(message.arguments)}};
    for (const RoomPlayer& member : room->info.players) {
        // `all` includes the sender, and a master who calls `master` reaches itself.
        const bool reached = message.target == RoomTarget::all ||
                             (message.target == RoomTarget::others && member.id != player) ||
                             (message.target == RoomTarget::master && member.id == room->info.masterId);
        if (reached) outbox_.Send(member.id, arrived);
    }
    return {};
}

std::string RoomLobby::Request(RoomPlayerId player, const CreateObject& message) {
    Room* room = players_.at(player).room;
    if (!room) return "an object outside a room";
    // The upper 32 bits of an id name its owner: player 7 may use 30064771075, which is 7 * 2^32 +
    // 3. Players can thus number their objects without asking, with no clash between them.
    if (message.id >> 32 != player) return "an object id of another player";
    if (room->objects.size() >= kMaxRoomObjects) return "more objects than a room holds";
    const bool taken = std::any_of(room->objects.begin(), room->objects.end(),
                                   [&](const RoomObject& object) { return object.id == message.id; });
    if (taken) return "an object id used twice";
    room->objects.push_back(RoomObject{message.id, player, message.templateName});
    ToOthers(*room, player, ObjectCreated{room->objects.back()});
    return {};
}

// The pointer is good only until the room's objects change; the callers just test it for null.
const RoomObject* RoomLobby::OwnObject(RoomPlayerId player, RoomObjectId id) const {
    const Room* room = players_.at(player).room;
    if (!room) return nullptr;
    const auto found = std::find_if(room->objects.begin(), room->objects.end(),
                                    [&](const RoomObject& object) { return object.id == id; });
    return found != room->objects.end() && found->ownerId == player ? &*found : nullptr;
}

std::string RoomLobby::Request(RoomPlayerId player, const DestroyObject& message) {
    if (!OwnObject(player, message.id)) return "destroying an object it does not own in its room";
    Room& room = *players_.at(player).room;
    std::erase_if(room.objects, [&](const RoomObject& object) { return object.id == message.id; });
    ToOthers(room, player, ObjectDestroyed{message.id});
    return {};
}

std::string RoomLobby::Request(RoomPlayerId player, SendStream&& message) {
    if (!OwnObject(player, message.id)) return "a stream for an object it does not own in its room";
    // The values are passed on and not kept, so a player who joins later gets the object without
    // them.
    ToOthers(*players_.at(player).room, player, StreamArrived{message.id, std::move(message.values)});
    return {};
}

}  // namespace qv::rooms
