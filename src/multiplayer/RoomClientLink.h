#pragma once

#include <map>
#include <string>
#include <vector>

#include "multiplayer/RoomLink.h"
#include "platform/net/RoomClient.h"

namespace qv {

// The race's room link over the room service's client: notifications and calls are queued as they come out
// of the client's Service() and handed out by Poll; each sync object keeps only its newest frame.
class RoomClientLink final : public RoomLink, private RoomListener {
public:
    explicit RoomClientLink(std::string address);

    std::string_view Address() const override { return address_; }
    void Connect(std::string_view gameVersion) override;
    void Disconnect() override;
    bool Connected() const override { return client_.IsConnected(); }
    bool InLobby() const override { return client_.InLobby(); }
    bool InRoom() const override { return client_.InRoom(); }
    bool IsMaster() const override { return client_.IsMaster(); }

    void JoinRandomRoom() override { client_.JoinRandomRoom(); }
    void CreateRoom(std::string_view name, int maxPlayers) override { client_.CreateRoom(name, maxPlayers); }
    void JoinRoom(std::string_view name) override { client_.JoinRoom(name); }
    void LeaveRoom() override { client_.LeaveRoom(); }
    std::vector<RoomEntry> Rooms() const override;
    void RequestRooms() override;
    std::string RoomName() const override { return client_.CurrentRoom().name; }
    int PlayerCount() const override { return static_cast<int>(client_.CurrentRoom().players.size()); }
    void CloseRoom() override { client_.SetRoomOpen(false); }
    int RoundTripMs() const override { return client_.RoundTripMilliseconds(); }

    std::uint64_t CreateObject(std::string_view templateName) override;
    void DestroyObject(std::uint64_t id) override;
    std::uint64_t FindObject(std::string_view replicatedName) const override;
    void WriteStream(std::uint64_t id, Bytes value) override;
    std::optional<Bytes> ReadStream(std::uint64_t id) override;

    void Send(std::string_view method, Target target, std::vector<Bytes> arguments) override;
    std::vector<Event> Poll() override;

private:
    struct Stream {
        std::optional<Bytes> pending;  // the owner's frame not yet sent, or the newest frame not yet read
    };

    void Queue(Event::Kind kind, std::string reason = {});
    void ObserveStream(std::uint64_t id);

    void OnCreatedRoom() override { Queue(Event::Kind::createdRoom); }
    void OnJoinedRoom() override { Queue(Event::Kind::joinedRoom); }
    void OnLeftRoom() override;
    void OnPlayerLeftRoom(const RoomPlayer&) override { Queue(Event::Kind::otherLeft); }
    void OnConnectionLost(std::string_view reason) override;
    void OnJoinRandomFailed(std::string_view reason) override {
        Queue(Event::Kind::joinRandomFailed, std::string(reason));
    }
    void OnConnectFailed(std::string_view reason) override { Queue(Event::Kind::connectFailed, std::string(reason)); }
    void OnCreateRoomFailed(std::string_view reason) override { Queue(Event::Kind::createFailed, std::string(reason)); }
    void OnJoinRoomFailed(std::string_view reason) override { Queue(Event::Kind::joinFailed, std::string(reason)); }
    void OnRemoteCall(const RoomCall& call) override;
    // The lobby's list is asked for as soon as there is a lobby, so the first look at it finds it filled.
    void OnConnectedToLobby() override { client_.RequestRoomList(); }
    void OnRoomListUpdated() override { Queue(Event::Kind::roomList); }

    std::string address_;
    RoomClient client_;
    std::vector<Event> events_;
    std::map<std::uint64_t, Stream> streams_;
};

}  // namespace qv
