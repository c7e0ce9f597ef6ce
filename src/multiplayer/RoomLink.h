#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What the race asks of the realtime room service: a connection, the lobby, rooms of two, remote calls
// and the per-object streams of the networked sync objects. Everything arrives through Poll, between
// frames, in the order the service delivered it.
class RoomLink {
public:
    using Bytes = std::vector<std::uint8_t>;
    enum class Target { others, master, all };

    struct RoomEntry {
        std::string name;
        int players = 0;
        int maxPlayers = 0;
    };

    // A notification or a remote call; the arguments are the call's, in order.
    struct Event {
        enum class Kind {
            connectFailed,
            createdRoom,
            joinedRoom,
            leftRoom,
            otherLeft,
            connectionLost,
            joinRandomFailed,
            createFailed,
            joinFailed,
            roomList,
            call
        };
        Kind kind;
        std::string method;
        std::vector<Bytes> arguments;
        std::string reason;
    };

    virtual ~RoomLink() = default;

    // The service's address and whether one is set at all; without one nothing ever connects.
    virtual std::string_view Address() const = 0;
    virtual void Connect(std::string_view gameVersion) = 0;
    virtual void Disconnect() = 0;
    virtual bool Connected() const = 0;
    virtual bool InLobby() const = 0;
    virtual bool InRoom() const = 0;
    virtual bool IsMaster() const = 0;

    virtual void JoinRandomRoom() = 0;
    // An empty name asks the service for an unnamed room.
    virtual void CreateRoom(std::string_view name, int maxPlayers) = 0;
    virtual void JoinRoom(std::string_view name) = 0;
    virtual void LeaveRoom() = 0;
    // The lobby's rooms as last heard, in the service's order.
    virtual std::vector<RoomEntry> Rooms() const = 0;
    // Asks for a fresh list; a roomList event tells when it is there.
    virtual void RequestRooms() = 0;
    virtual std::string RoomName() const = 0;
    virtual int PlayerCount() const = 0;
    // Closes the current room to new players.
    virtual void CloseRoom() = 0;
    virtual int RoundTripMs() const = 0;

    // A networked object made from a named template, present on both devices; its replicated name is the
    // template's followed by "(Clone)". Zero when none could be made.
    virtual std::uint64_t CreateObject(std::string_view templateName) = 0;
    virtual void DestroyObject(std::uint64_t id) = 0;
    // An object of the room by replicated name, made by either device; zero when there is none.
    virtual std::uint64_t FindObject(std::string_view replicatedName) const = 0;
    // The owner's next value of an object's stream, sent at the service's send rate.
    virtual void WriteStream(std::uint64_t id, Bytes value) = 0;
    // The newest value the owner wrote since the last read; nothing when none came.
    virtual std::optional<Bytes> ReadStream(std::uint64_t id) = 0;

    virtual void Send(std::string_view method, Target target, std::vector<Bytes> arguments) = 0;
    // Pumps the connection and hands out what arrived since the last poll.
    virtual std::vector<Event> Poll() = 0;

    static Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
    static std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
};

}  // namespace qv
