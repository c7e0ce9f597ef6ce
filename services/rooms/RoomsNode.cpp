/*
 * Runs an ENet server on one thread and gives each connection a number that the lobby, the rate
 * limiters and the log know it by. Bind has to come first, since it creates the host, the
 * directory and the lobby that later calls use. Poll turns ENet events into Connected, Received
 * and Disconnected; a client's first message must be a greeting, and what follows goes to the
 * lobby, whose answers come back through Send. Drop only marks a connection and starts its
 * disconnection; Disconnected erases the entry once ENet reports the end.
 */
#include "rooms/RoomsNode.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "platform/net/EnetLibrary.h"
#include "rooms/RedisDirectory.h"

namespace qv::rooms {
namespace {

// A client gone silent is given up after a few seconds, so its room partner hears of it in time to win.
constexpr enet_uint32 kTimeoutMinimumMs = 2000;
constexpr enet_uint32 kTimeoutMaximumMs = 5000;
constexpr int kCloseWaitMs = 1000;
// A connection that holds a slot without greeting is given up, so silent peers cannot fill the node.
constexpr auto kGreetingTime = std::chrono::seconds(3);
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;

// The peer's data pointer holds the player number itself, not an address, so it must not be
// dereferenced or freed. Numbers start at 1, so a null pointer reads as 0.
RoomPlayerId PlayerOf(const ENetPeer* peer) {
    return static_cast<RoomPlayerId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace

// The limiters read settings_, not the parameter that was just moved from; this works because
// settings_ is declared before them.
RoomsNode::RoomsNode(RoomsSettings settings, std::FILE* log)
    : settings_(std::move(settings)),
      log_(log),
      messageLimiter_(settings_.messageRate, settings_.messageBurst),
      byteLimiter_(settings_.byteRate, settings_.byteBurst) {}

RoomsNode::~RoomsNode() {
    if (host_) enet_host_destroy(host_);
}

int RoomsNode::Bind() {
    if (!EnetLibrary::Ready()) throw std::runtime_error("ENet could not start");
    ENetAddress address{};
    if (enet_address_set_host(&address, settings_.address.c_str()) != 0) {
        throw std::runtime_error("cannot resolve " + settings_.address);
    }
    address.port = static_cast<enet_uint16>(settings_.port);
    host_ = enet_host_create(&address, static_cast<std::size_t>(settings_.maxPeers), 1, 0, 0);
    if (!host_) {
        throw std::runtime_error("cannot listen on " + settings_.address + ":" + std::to_string(settings_.port));
    }
    // ENet refuses longer packets while reassembling them, before they take memory.
    host_->maximumPacketSize = wire::kMaxMessageBytes;
    host_->maximumWaitingData = 4 * wire::kMaxMessageBytes;
    // Thousands of live views arrive in bursts; ENet's 256 KiB of socket buffer would drop them under load.
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    // With port 0 the system picks the port, so the socket is asked which one it got; both the
    // public address and the return value need the real number.
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    if (settings_.redis.empty()) {
        directory_ = std::make_unique<NoSharedDirectory>();
        lobby_ = std::make_unique<RoomLobby>(static_cast<RoomOutbox&>(*this), *directory_);
    } else {
        const std::string publicAddress = settings_.publicAddress.empty()
                                              ? settings_.address + ":" + std::to_string(bound.port)
                                              : settings_.publicAddress;
        directory_ = std::make_unique<RedisDirectory>(settings_.redis, publicAddress, log_);
        // Nodes name their rooms apart, so names they make up never meet.
        const unsigned tag = std::random_device{}() % 0x10000;
        // The tag is below 0x10000, so it fits four hex digits: 0x2a gives "room-002a-", 10
        // characters and a terminator in 16 bytes.
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "room-%04x-", tag);
        lobby_ = std::make_unique<RoomLobby>(static_cast<RoomOutbox&>(*this), *directory_, prefix);
    }
    return bound.port;
}

void RoomsNode::Run() {
    while (!stopping_) {
        Poll(10);
        Tend();
    }
    CloseAll();
}

void RoomsNode::Tend() {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextTending_) return;
    nextTending_ = now + std::chrono::seconds(1);
    directory_->Renew();
    // Drop leaves its entry in the map, so this loop's iterators stay valid. With one check a
    // second, a silent peer is dropped between 3 and about 4 seconds after it connected.
    for (auto& [player, connection] : connections_) {
        if (!connection.greeted && !connection.dropped && now - connection.connectedAt > kGreetingTime) {
            Drop(player, connection, "dropped", "no greeting within 3 s");
        }
    }
}

void RoomsNode::Poll(int waitMilliseconds) {
    ENetEvent event;
    // Only the first call may wait; the calls in the loop pass 0 and drain what is already there.
    // Zero (nothing left) or a negative result (an error) ends the pass.
    int result = enet_host_service(host_, &event, static_cast<enet_uint32>(waitMilliseconds));
    while (result > 0) {
        Handle(event);
        result = enet_host_service(host_, &event, 0);
    }
    enet_host_flush(host_);
}

void RoomsNode::Handle(const ENetEvent& event) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            Connected(event.peer);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            Disconnected(event.peer);
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            const auto found = connections_.find(PlayerOf(event.peer));
            if (found != connections_.end() && !found->second.dropped) {
                Received(found->first, found->second, *event.packet);
            }
            // ENet hands a received packet over to its receiver, so it is freed here even when the
            // sender is unknown or dropped. Nothing that Received passes on may still point into
            // it afterwards.
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
    }
}

void RoomsNode::Connected(ENetPeer* peer) {
    const RoomPlayerId player = ++lastPlayerId_;
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(player));
    // The 0 keeps ENet's default timeout limit; only the two times are changed.
    enet_peer_timeout(peer, 0, kTimeoutMinimumMs, kTimeoutMaximumMs);
    Connection& connection = connections_[player];
    connection.peer = peer;
    connection.address = EnetLibrary::Describe(peer->address);
    connection.limiterKey = std::to_string(player);
    connection.connectedAt = std::chrono::steady_clock::now();
    log_.Write("connect " + connection.limiterKey + " " + connection.address);
}

void RoomsNode::Disconnected(ENetPeer* peer) {
    const RoomPlayerId player = PlayerOf(peer);
    const auto found = connections_.find(player);
    if (found == connections_.end()) return;
    log_.Write("disconnect " + found->second.limiterKey + " " + found->second.address);
    // A dropped player was already removed by Drop and one that never greeted was not entered, so
    // Remove has to accept players the lobby does not hold.
    lobby_->Remove(player);
    messageLimiter_.Forget(found->second.limiterKey);
    byteLimiter_.Forget(found->second.limiterKey);
    connections_.erase(found);
}

void RoomsNode::Received(RoomPlayerId player, Connection& connection, const ENetPacket& packet) {
    const auto now = TokenBucketLimiter::Clock::now();
    // Both limits are checked before decoding, so a flood costs no parsing. A packet refused by
    // the message limit is not charged to the byte limit, because || stops at the first refusal.
    if (!messageLimiter_.Allow(connection.limiterKey, now) ||
        !byteLimiter_.Allow(connection.limiterKey, now, static_cast<double>(packet.dataLength))) {
        Drop(player, connection, "dropped", "over the rate limit");
        return;
    }
    wire::Decoded<wire::ClientMessage> decoded = wire::DecodeClientMessage({packet.data, packet.dataLength});
    if (!decoded.message) {
        Drop(player, connection, "dropped", decoded.error);
        return;
    }
    if (!connection.greeted) {
        const auto* hello = std::get_if<wire::Hello>(&*decoded.message);
        if (!hello) {
            Drop(player, connection, "dropped", "a request before the greeting");
            return;
        }
        Greet(player, connection, *hello);
        return;
    }
    if (const std::string error = lobby_->Handle(player, std::move(*decoded.message)); !error.empty()) {
        Drop(player, connection, "dropped", error);
    }
}

void RoomsNode::Greet(RoomPlayerId player, Connection& connection, const wire::Hello& hello) {
    if (hello.gameVersion != settings_.gameVersion) {
        Drop(player, connection, "refused",
             "the room service runs " + settings_.gameVersion + "; this game is " + hello.gameVersion);
        return;
    }
    connection.greeted = true;
    lobby_->Enter(player, hello.playerName);
    // The cast to one byte loses nothing for parsed settings, which keep sendRate between 1 and
    // 100.
    Send(player, wire::Welcome{player, static_cast<std::uint8_t>(settings_.sendRate)});
}

// The order matters. The player leaves the lobby first, then the reason is queued, and only then
// does enet_peer_disconnect_later run, which waits for queued packets to go out before it
// disconnects. Setting dropped makes Send and Handle ignore the player until the DISCONNECT event,
// when Disconnected erases the entry; callers may therefore go on using their reference.
void RoomsNode::Drop(RoomPlayerId player, Connection& connection, std::string_view verb, const std::string& reason) {
    log_.Write(std::string(verb) + " " + connection.limiterKey + " " + connection.address + ": " + reason);
    lobby_->Remove(player);
    SendNow(connection.peer, wire::Refused{reason});
    connection.dropped = true;
    enet_peer_disconnect_later(connection.peer, 0);
}

void RoomsNode::Send(RoomPlayerId player, const wire::ServiceMessage& message) {
    const auto found = connections_.find(player);
    if (found == connections_.end() || found->second.dropped) return;
    SendNow(found->second.peer, message);
}

void RoomsNode::SendNow(ENetPeer* peer, const wire::ServiceMessage& message) {
    const std::vector<std::uint8_t> bytes = wire::Encode(message);
    if (bytes.empty()) {
        log_.Write("not sent: a " + std::string(wire::KindName(message)) + " over the wire bounds");
        return;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet only once it is queued; after a failed send it is still ours to free.
    if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void RoomsNode::CloseAll() {
    // Connections that were dropped earlier have had their reason and are already closing, so they
    // are only waited for.
    for (auto& [player, connection] : connections_) {
        if (!connection.dropped) Drop(player, connection, "closing", "the room service is stopping");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCloseWaitMs);
    while (!connections_.empty() && std::chrono::steady_clock::now() < deadline) Poll(10);
    // Peers that did not confirm within the second are cut off without an event, so Disconnected
    // does not run for them and the map is cleared by hand.
    for (auto& [player, connection] : connections_) enet_peer_reset(connection.peer);
    connections_.clear();
}

}  // namespace qv::rooms
