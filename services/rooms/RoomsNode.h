#pragma once

#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

#include "common/TokenBucketLimiter.h"
#include "rooms/ConnectionLog.h"
#include "rooms/RoomLobby.h"
#include "rooms/RoomOutbox.h"
#include "rooms/RoomsSettings.h"
#include "rooms/SharedDirectory.h"

namespace qv::rooms {

// One node of the room service: an ENet host whose connections greet with the game version, then go through
// the lobby. All work happens on the thread that calls Run (or Poll); Stop may come from any thread.
class RoomsNode : private RoomOutbox {
public:
    RoomsNode(RoomsSettings settings, std::FILE* log);
    ~RoomsNode() override;
    RoomsNode(const RoomsNode&) = delete;
    RoomsNode& operator=(const RoomsNode&) = delete;

    // Starts listening, and joins the shared directory when there is one; the port listened on. Throws when the
    // address cannot be bound or Redis does not answer.
    int Bind();
    // Serves until Stop, then tells every connection the node is stopping and closes them cleanly.
    void Run();
    void Stop() { stopping_ = true; }
    // One pass: waits up to `waitMilliseconds` for traffic, handles all that came and sends the answers.
    void Poll(int waitMilliseconds);

    std::size_t ConnectionCount() const { return connections_.size(); }
    const RoomLobby& Lobby() const { return *lobby_; }

private:
    struct Connection {
        ENetPeer* peer = nullptr;
        std::string address;
        std::string limiterKey;
        bool greeted = false;
        std::chrono::steady_clock::time_point connectedAt{};
        bool dropped = false;  // told why and being disconnected: nothing more is read or sent
    };

    void Send(RoomPlayerId player, const wire::ServiceMessage& message) override;
    void SendNow(ENetPeer* peer, const wire::ServiceMessage& message);
    void Handle(const ENetEvent& event);
    void Connected(ENetPeer* peer);
    void Received(RoomPlayerId player, Connection& connection, const ENetPacket& packet);
    void Greet(RoomPlayerId player, Connection& connection, const wire::Hello& hello);
    void Disconnected(ENetPeer* peer);
    // Tells the peer why, logs it and disconnects it once the reason is sent.
    void Drop(RoomPlayerId player, Connection& connection, std::string_view verb, const std::string& reason);
    void CloseAll();
    // Once a second: renews the directory and drops connections that never greeted.
    void Tend();

    const RoomsSettings settings_;
    ConnectionLog log_;
    std::unique_ptr<SharedDirectory> directory_;
    std::unique_ptr<RoomLobby> lobby_;
    std::chrono::steady_clock::time_point nextTending_{};
    TokenBucketLimiter messageLimiter_;
    TokenBucketLimiter byteLimiter_;
    ENetHost* host_ = nullptr;
    std::unordered_map<RoomPlayerId, Connection> connections_;
    RoomPlayerId lastPlayerId_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace qv::rooms
