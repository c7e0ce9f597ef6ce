#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qv {

// One value of a remote call's arguments or of an object stream: an integer, a float, a text or a byte array
// (a JPEG frame, an avatar). Texts and byte arrays are bounded by the wire format (RoomWire.h).
using RoomValue = std::variant<std::int32_t, float, std::string, std::vector<std::uint8_t>>;
using RoomValues = std::vector<RoomValue>;

// Who a remote call reaches. `all` includes the sender, through the service, so every device sees the same order.
enum class RoomTarget : std::uint8_t { others = 0, master = 1, all = 2 };

// A player id is given by the node the player is connected to and is unique on it while the connection lasts.
using RoomPlayerId = std::uint32_t;
// An object id is its owner's id in the upper 32 bits and the owner's count of created objects in the lower.
using RoomObjectId = std::uint64_t;

// A room of the lobby as the room list shows it.
struct RoomSummary {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool operator==(const RoomSummary&) const = default;
};

struct RoomPlayer {
    RoomPlayerId id = 0;
    std::string name;
    bool operator==(const RoomPlayer&) const = default;
};

// The room this device is in. `open` false: closed to new players (the handshake closes it).
struct RoomInfo {
    std::string name;
    int maxPlayers = 0;
    bool open = true;
    RoomPlayerId masterId = 0;
    std::vector<RoomPlayer> players;  // in joining order: the creator first
};

// A networked object, present on every device of the room. Its name is the template's followed by "(Clone)",
// as the replicated copy is found by ("PreSyncServer(Clone)").
struct RoomObject {
    RoomObjectId id = 0;
    RoomPlayerId ownerId = 0;
    std::string templateName;
    std::string Name() const { return templateName + "(Clone)"; }
};

// A remote call as it arrives: the method name, the view it was sent through, and its arguments.
struct RoomCall {
    RoomPlayerId senderId = 0;
    std::int32_t viewId = 0;
    std::string method;
    RoomValues arguments;
};

}  // namespace qv
