/*
 * Opens one ENet connection to a node and lets a test push arbitrary bytes through it while
 * collecting the replies that decode. The constructor blocks until the connection is up or 5 s
 * pass, so check Connected() before sending. Replies are read only while one of the waiting
 * methods runs, since they all share one event loop.
 */
#pragma once

#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/EnetLibrary.h"
#include "platform/net/RoomWire.h"

namespace qv::rooms::test {

// A bare ENet connection that sends whatever bytes a test makes, as a hostile or broken peer would.
class RawPeer {
public:
    explicit RawPeer(const std::string& address) {
        EnetLibrary::Ready();
        host_ = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress resolved{};
        EnetLibrary::Resolve(address, 0, resolved);
        peer_ = enet_host_connect(host_, &resolved, 1, 0);
        connected_ = Wait(ENET_EVENT_TYPE_CONNECT, std::chrono::seconds(5));
    }
    // Destroying the host resets the peer without notifying the node, unlike an orderly
    // disconnect.
    ~RawPeer() { enet_host_destroy(host_); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    // The outcome of the constructor's wait; it stays true after the node closes the connection
    // later.
    bool Connected() const { return connected_; }
    void Send(const std::vector<std::uint8_t>& bytes) {
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        // Puts the packet on the wire now; otherwise it would sit queued until the next wait
        // services the host.
        enet_host_flush(host_);
    }
    void Greet() { Send(wire::Encode(wire::ClientMessage{wire::Hello{"v1.0", "raw"}})); }
    // True when the node closed the connection within the time; what it said before is in `received`.
    bool WaitDisconnected(std::chrono::milliseconds limit) { return Wait(ENET_EVENT_TYPE_DISCONNECT, limit); }
    // The loop skips rounds without an event before comparing types, so NONE never matches and
    // this runs for the full duration.
    void Serve(std::chrono::milliseconds duration) { Wait(ENET_EVENT_TYPE_NONE, duration); }

    std::vector<wire::ServiceMessage> received;

private:
    bool Wait(ENetEventType wanted, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        ENetEvent event;
        while (std::chrono::steady_clock::now() < end) {
            if (enet_host_service(host_, &event, 5) <= 0) continue;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // Bytes that do not decode are dropped silently. The packet is destroyed after
                // decoding because the decoder reads straight from its data.
                auto decoded = wire::DecodeServiceMessage({event.packet->data, event.packet->dataLength});
                if (decoded.message) received.push_back(std::move(*decoded.message));
                enet_packet_destroy(event.packet);
            }
            if (event.type == wanted) return true;
        }
        return false;
    }

    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
};

}  // namespace qv::rooms::test
