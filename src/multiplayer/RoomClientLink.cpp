/*
 * Adapts the room service's client to the race's RoomLink. Requests go straight to the client,
 * while its notifications and remote calls land in events_ and come out as one batch when Poll
 * runs Service. Object streams take a separate path: ObserveStream registers a callback that moves
 * frames between the client and a one-frame slot per object id, which WriteStream fills and
 * ReadStream empties. Poll has to be called regularly, since it pumps the connection.
 * Disconnecting, leaving the room or losing the connection drops the slots.
 */
#include "multiplayer/RoomClientLink.h"

#include <type_traits>
#include <utility>

#include "core/Modules.h"
#include "platform/device/Log.h"

namespace qv {

namespace {
RoomTarget TargetOf(RoomLink::Target target) {
    switch (target) {
        case RoomLink::Target::others:
            return RoomTarget::others;
        case RoomLink::Target::master:
            return RoomTarget::master;
        case RoomLink::Target::all:
            return RoomTarget::all;
    }
    // Reached only for a value outside the three enumerators, which then counts as others.
    return RoomTarget::others;
}

// Texts and byte arrays arrive as they were sent; numbers as their decimal text.
RoomLink::Bytes ValueBytes(const RoomValue& value) {
    return std::visit(
        [](const auto& held) -> RoomLink::Bytes {
            using Held = std::decay_t<decltype(held)>;
            // The branches are chosen at compile time, since std::to_string would not compile for
            // a string or a byte array. The number 42 becomes the two bytes of the text "42".
            if constexpr (std::is_same_v<Held, std::vector<std::uint8_t>>) return held;
            else if constexpr (std::is_same_v<Held, std::string>) return RoomLink::BytesOf(held);
            else return RoomLink::BytesOf(std::to_string(held));
        },
        value);
}
}  // namespace

RoomClientLink::RoomClientLink(std::string address) : address_(std::move(address)) { client_.SetListener(this); }

void RoomClientLink::Connect(std::string_view gameVersion) {
    if (client_.IsConnected() || client_.IsConnecting()) return;
    Log::Info("room: connecting to " + address_);
    // A false return becomes an event too, so the race learns of it from the next Poll like other
    // connection failures.
    if (!client_.Connect(
            {.address = address_, .gameVersion = std::string(gameVersion), .playerName = Modules::namePlayOnline}))
        Queue(Event::Kind::connectFailed, "the room service's address '" + address_ + "' cannot be used");
}

void RoomClientLink::Disconnect() {
    client_.Disconnect();
    streams_.clear();
}

std::vector<RoomLink::RoomEntry> RoomClientLink::Rooms() const {
    std::vector<RoomEntry> rooms;
    for (const RoomSummary& room : client_.RoomList()) rooms.push_back({room.name, room.playerCount, room.maxPlayers});
    return rooms;
}

void RoomClientLink::RequestRooms() {
    if (client_.InLobby()) client_.RequestRoomList();
}

std::uint64_t RoomClientLink::CreateObject(std::string_view templateName) {
    const RoomObject* object = client_.Instantiate(templateName);
    if (object == nullptr) return 0;
    // Registered at once so that the first WriteStream finds its slot; without one the frame would
    // be dropped.
    ObserveStream(object->id);
    return object->id;
}

void RoomClientLink::DestroyObject(std::uint64_t id) {
    // The slot goes first, so a callback that runs during the teardown finds nothing to send or
    // fill.
    streams_.erase(id);
    client_.Observe(id, {});
    client_.Destroy(id);
}

std::uint64_t RoomClientLink::FindObject(std::string_view replicatedName) const {
    const RoomObject* object = client_.FindObject(replicatedName);
    return object != nullptr ? object->id : 0;
}

void RoomClientLink::ObserveStream(std::uint64_t id) {
    // Indexing creates the slot if it is absent and keeps a waiting frame if it is there. The
    // callback looks the slot up again on each run because streams_ may have been cleared since.
    streams_[id];
    client_.Observe(id, [this, id](RoomStream& stream) {
        const auto found = streams_.find(id);
        if (found == streams_.end()) return;
        std::optional<Bytes>& pending = found->second.pending;
        if (stream.IsWriting()) {
            if (pending) stream.Send(std::move(*pending));
            pending.reset();
            return;
        }
        // The newest value of the step wins; older ones of it are never shown.
        while (std::optional<std::vector<std::uint8_t>> value = stream.ReceiveAs<std::vector<std::uint8_t>>())
            pending = std::move(*value);
    });
}

void RoomClientLink::WriteStream(std::uint64_t id, Bytes value) {
    if (const auto found = streams_.find(id); found != streams_.end()) found->second.pending = std::move(value);
}

std::optional<RoomLink::Bytes> RoomClientLink::ReadStream(std::uint64_t id) {
    const auto found = streams_.find(id);
    if (found == streams_.end()) {
        // The first read of an id just starts the watching, so frames from the other device can be
        // returned from later reads on.
        ObserveStream(id);
        return std::nullopt;
    }
    return std::exchange(found->second.pending, std::nullopt);
}

void RoomClientLink::Send(std::string_view method, Target target, std::vector<Bytes> arguments) {
    RoomValues values;
    for (Bytes& argument : arguments) values.emplace_back(std::move(argument));
    client_.Call(TargetOf(target), method, std::move(values));
}

std::vector<RoomLink::Event> RoomClientLink::Poll() {
    client_.Service();
    return std::exchange(events_, {});
}

void RoomClientLink::Queue(Event::Kind kind, std::string reason) {
    events_.push_back({.kind = kind, .method = {}, .arguments = {}, .reason = std::move(reason)});
}

void RoomClientLink::OnLeftRoom() {
    streams_.clear();
    Queue(Event::Kind::leftRoom);
}

void RoomClientLink::OnConnectionLost(std::string_view reason) {
    streams_.clear();
    Queue(Event::Kind::connectionLost, std::string(reason));
}

void RoomClientLink::OnRemoteCall(const RoomCall& call) {
    Event event{.kind = Event::Kind::call, .method = call.method, .arguments = {}, .reason = {}};
    for (const RoomValue& value : call.arguments) event.arguments.push_back(ValueBytes(value));
    events_.push_back(std::move(event));
}

}  // namespace qv
