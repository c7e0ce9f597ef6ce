#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/net/RoomTypes.h"

// The room service's wire format, shared by the service (services/rooms) and the client (RoomClient).
//
// One ENet packet holds one message: a byte with the format version (kWireVersion), a byte with the message
// kind, then the kind's fields in order. Integers are little-endian; a text is a 16-bit length and UTF-8 bytes,
// a byte array a 32-bit length and the bytes, a list a 16-bit count and its items; a value (RoomValue) is a tag
// byte (0 int32, 1 float32, 2 text, 3 bytes) and the value. Every length and count is checked against its bound
// and against the bytes left before anything is allocated, and a message must end exactly where its last field
// does: anything else is a protocol error and the peer that sent it is dropped.
namespace qv::wire {

inline constexpr std::uint8_t kWireVersion = 1;
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
inline constexpr std::size_t kMaxNameBytes = 64;  // room, player, template and method names
inline constexpr std::size_t kMaxReasonBytes = 256;
inline constexpr std::size_t kMaxAddressBytes = 256;
inline constexpr std::size_t kMaxTextValueBytes = 4 * 1024;
inline constexpr std::size_t kMaxBytesValueBytes = 48 * 1024;  // a 60x80 JPEG is a few KiB, an avatar more
inline constexpr std::size_t kMaxValues = 16;                  // arguments of a call, values of a stream step
inline constexpr std::size_t kMaxListedRooms = 100;
inline constexpr std::size_t kMaxRoomPlayers = 2;
inline constexpr std::size_t kMaxRoomObjects = 32;

// --- Client to service ---
struct Hello {
    std::string gameVersion;
    std::string playerName;
};
struct JoinRandom {};
struct CreateRoom {
    std::string name;  // empty: the service names it
    std::uint8_t maxPlayers = 2;
};
struct JoinRoom {
    std::string name;
};
struct ListRooms {};
struct LeaveRoom {};
struct SetRoomOpen {
    bool open = false;
};
struct SendCall {
    RoomTarget target = RoomTarget::others;
    std::int32_t viewId = 0;
    std::string method;
    RoomValues arguments;
};
struct CreateObject {
    RoomObjectId id = 0;  // the owner's id in the upper half
    std::string templateName;
};
struct DestroyObject {
    RoomObjectId id = 0;
};
struct SendStream {
    RoomObjectId id = 0;
    RoomValues values;
};

// --- Service to client ---
struct Welcome {
    RoomPlayerId playerId = 0;
    std::uint8_t sendRate = 0;
};
// Sent before the service closes a connection it refuses or drops.
struct Refused {
    std::string reason;
};
// The room asked for is on another node: connect there and join `roomName`.
struct Redirect {
    std::string address;
    std::string roomName;
};
struct RoomCreated {};
struct RoomJoined {
    RoomInfo room;
};
enum class FailedRequest : std::uint8_t { joinRandom = 0, joinRoom = 1, createRoom = 2 };
struct RequestFailed {
    FailedRequest request = FailedRequest::joinRandom;
    std::string reason;
};
struct RoomList {
    std::vector<RoomSummary> rooms;
};
struct PlayerEntered {
    RoomPlayer player;
};
struct PlayerLeft {
    RoomPlayerId playerId = 0;
    RoomPlayerId masterId = 0;  // the master after the leave
};
struct LeftRoom {};
struct RoomOpenChanged {
    bool open = false;
};
struct CallArrived {
    RoomCall call;
};
struct ObjectCreated {
    RoomObject object;
};
struct ObjectDestroyed {
    RoomObjectId id = 0;
};
struct StreamArrived {
    RoomObjectId id = 0;
    RoomValues values;
};

using ClientMessage = std::variant<Hello, JoinRandom, CreateRoom, JoinRoom, ListRooms, LeaveRoom, SetRoomOpen, SendCall,
                                   CreateObject, DestroyObject, SendStream>;
using ServiceMessage =
    std::variant<Welcome, Refused, Redirect, RoomCreated, RoomJoined, RequestFailed, RoomList, PlayerEntered,
                 PlayerLeft, LeftRoom, RoomOpenChanged, CallArrived, ObjectCreated, ObjectDestroyed, StreamArrived>;

// The bytes of a message; empty when a field breaks its bound (then nothing must be sent).
std::vector<std::uint8_t> Encode(const ClientMessage& message);
std::vector<std::uint8_t> Encode(const ServiceMessage& message);

// A decoded message, or why the bytes are not one.
template <typename Message>
struct Decoded {
    std::optional<Message> message;
    std::string error;
};
Decoded<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes);
Decoded<ServiceMessage> DecodeServiceMessage(std::span<const std::uint8_t> bytes);

// The message kind's name, for log lines.
std::string_view KindName(const ClientMessage& message);
std::string_view KindName(const ServiceMessage& message);

}  // namespace qv::wire
