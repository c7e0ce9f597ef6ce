/*
 * Drives many simulated peers from one thread, each moved along by the ENet events that Run hands
 * to Connected and Received. Against a room node a pair goes through hello, welcome, room creation
 * and joining before both sides stream; against the echo server a peer streams as soon as it
 * connects. A frame starts with its sending time, from which Received works out the latency. The
 * reports are plain data written by the thread in Run, so they are for reading once it has ended;
 * only the streaming count is atomic, for use meanwhile.
 */
#include "RaceLoad.h"

#include <cstring>
#include <stdexcept>

#include "platform/net/EnetLibrary.h"

namespace qv::bench {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// A frame is a single byte array long enough for the eight-byte stamp; anything else gives null,
// so the caller can copy the stamp without checking again.
const std::vector<std::uint8_t>* FrameOf(const RoomValues& values) {
    if (values.size() != 1) return nullptr;
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&values.front());
    return bytes && bytes->size() >= sizeof(std::int64_t) ? bytes : nullptr;
}

}  // namespace

struct RaceLoad::Peer {
    ENetPeer* connection = nullptr;
    Peer* rival = nullptr;  // null against the echo server
    int race = 0;
    bool master = false;
    bool inRoom = false;
    bool waitingToJoin = false;
    bool streaming = false;
    RoomObjectId object = 0;
    Clock::time_point nextFrame{};
    std::uint64_t sent = 0;
    std::uint64_t received = 0;

    // Frames sent but not yet arrived. Against a room node the rival receives them, so with 40
    // sent and 35 counted by the rival, 5 are under way; the echo server returns them to this
    // peer's own count.
    std::uint64_t UnderWay() const { return sent - (rival ? rival->received : received); }
};

RaceLoad::RaceLoad(RaceLoadSettings settings, int firstRace, int races) : settings_(std::move(settings)) {
    EnetLibrary::Ready();
    ENetAddress address{};
    if (!EnetLibrary::Resolve(settings_.address, 7355, address)) throw std::runtime_error("bad address");
    // Two views a race either way, so both servers carry the same frames.
    const int peerCount = 2 * races;
    host_ = enet_host_create(nullptr, static_cast<std::size_t>(peerCount), 1, 0, 0);
    if (!host_) throw std::runtime_error("no host for " + std::to_string(peerCount) + " peers");
    host_->maximumPacketSize = wire::kMaxMessageBytes;
    for (int race = firstRace; race < firstRace + races; ++race) {
        for (int side = 0; side < 2; ++side) {
            auto peer = std::make_unique<Peer>();
            peer->race = race;
            peer->master = side == 0;
            // Only begins the handshake: the connect event comes once Run services the host, by
            // when data already leads back to the Peer.
            peer->connection = enet_host_connect(host_, &address, 1, 0);
            peer->connection->data = peer.get();
            peers_.push_back(std::move(peer));
        }
        if (!settings_.echo) {
            Peer& master = *peers_[peers_.size() - 2];
            Peer& joiner = *peers_.back();
            master.rival = &joiner;
            joiner.rival = &master;
        }
    }
}

RaceLoad::~RaceLoad() { enet_host_destroy(host_); }

void RaceLoad::Send(Peer& peer, const wire::ClientMessage& message) {
    const std::vector<std::uint8_t> bytes = wire::Encode(message);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(peer.connection, 0, packet) != 0) enet_packet_destroy(packet);
}

void RaceLoad::StartStreaming(Peer& peer) {
    if (!settings_.echo) Send(peer, wire::CreateObject{peer.object, "PreSyncServer"});
    peer.streaming = true;
    // Views start spread over a frame's time, as races do.
    const auto period = std::chrono::microseconds(1'000'000 / settings_.framesPerSecond);
    // At 10 frames a second race 50 starts 100000 * 50 / 97 = 51546 microseconds from now, and
    // race 97 starts at once like race 0.
    peer.nextFrame = Clock::now() + period * (peer.race % 97) / 97;
    ++streaming_;
}

void RaceLoad::SendFrame(Peer& peer) {
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(settings_.frameBytes), 0x5a);
    const std::int64_t stamp = Now();
    std::memcpy(frame.data(), &stamp, sizeof stamp);
    Send(peer, wire::SendStream{peer.object, {std::move(frame)}});
    ++peer.sent;
}

void RaceLoad::Connected(Peer& peer) {
    if (settings_.echo) {
        StartStreaming(peer);
    } else {
        Send(peer, wire::Hello{"v1.0", "bench"});
    }
}

void RaceLoad::Received(Peer& peer, const ENetPacket& packet, LoadPhase phase) {
    const std::span<const std::uint8_t> bytes(packet.data, packet.dataLength);
    // Points into echoed or relayed, which are declared out here so that the decoded bytes outlive
    // the branches.
    const std::vector<std::uint8_t>* frame = nullptr;
    wire::Decoded<wire::ClientMessage> echoed;
    wire::Decoded<wire::ServiceMessage> relayed;
    LoadReport& report = phase == LoadPhase::saturating ? saturated : live;
    if (settings_.echo) {
        echoed = wire::DecodeClientMessage(bytes);
        if (const auto* stream = echoed.message ? std::get_if<wire::SendStream>(&*echoed.message) : nullptr) {
            frame = FrameOf(stream->values);
        }
    } else {
        relayed = wire::DecodeServiceMessage(bytes);
        if (!relayed.message) {
            ++report.failures;
            return;
        }
        if (const auto* welcome = std::get_if<wire::Welcome>(&*relayed.message)) {
            // The player id fills the upper 32 bits and 1 the lower, so different players get
            // different objects: player 3 gets 3 * 4294967296 + 1 = 12884901889.
            peer.object = (RoomObjectId{welcome->playerId} << 32) | 1;
            if (peer.master) {
                Send(peer, wire::CreateRoom{settings_.roomPrefix + "-" + std::to_string(peer.race), 2});
            } else if (peer.rival->inRoom) {
                Send(peer, wire::JoinRoom{settings_.roomPrefix + "-" + std::to_string(peer.race)});
            } else {
                // The two welcomes come in either order. The joiner asks only for a room its
                // master is already in, so an early one waits for the master's RoomJoined below.
                peer.waitingToJoin = true;
            }
        } else if (std::holds_alternative<wire::RoomJoined>(*relayed.message)) {
            peer.inRoom = true;
            if (peer.master && peer.rival->waitingToJoin) {
                Send(*peer.rival, wire::JoinRoom{settings_.roomPrefix + "-" + std::to_string(peer.race)});
            } else if (!peer.master) {
                // The joiner enters last, so its RoomJoined means both peers are in the room and
                // can stream.
                StartStreaming(peer);
                StartStreaming(*peer.rival);
            }
        } else if (const auto* stream = std::get_if<wire::StreamArrived>(&*relayed.message)) {
            frame = FrameOf(stream->values);
        } else if (std::holds_alternative<wire::RequestFailed>(*relayed.message) ||
                   std::holds_alternative<wire::Refused>(*relayed.message)) {
            ++report.failures;
        }
    }
    if (!frame) return;
    // Counted in every phase, since UnderWay needs the full total; latencies are kept only in the
    // two measured phases.
    ++peer.received;
    std::int64_t stamp = 0;
    std::memcpy(&stamp, frame->data(), sizeof stamp);
    if (phase == LoadPhase::liveViews || phase == LoadPhase::saturating) {
        report.latenciesMicros.push_back(static_cast<std::uint32_t>((Now() - stamp) / 1000));
    }
}

void RaceLoad::Run(const std::atomic<int>& phaseValue) {
    const auto period = std::chrono::microseconds(1'000'000 / settings_.framesPerSecond);
    ENetEvent event;
    for (;;) {
        const auto phase = static_cast<LoadPhase>(phaseValue.load());
        if (phase == LoadPhase::stopping) break;
        int result = enet_host_service(host_, &event, 1);
        while (result > 0) {
            Peer& peer = *static_cast<Peer*>(event.peer->data);
            if (event.type == ENET_EVENT_TYPE_CONNECT) Connected(peer);
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                Received(peer, *event.packet, phase);
                enet_packet_destroy(event.packet);
            }
            // A connection attempt that times out ends here too.
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) ++live.failures;
            result = enet_host_service(host_, &event, 0);
        }
        const Clock::time_point now = Clock::now();
        for (const auto& peer : peers_) {
            if (!peer->streaming) continue;
            // Tops the peer up to its window. A place frees only when an arrival has been counted,
            // so the pace follows the server and not the clock.
            if (phase == LoadPhase::saturating) {
                while (peer->UnderWay() < static_cast<std::uint64_t>(settings_.window)) SendFrame(*peer);
            } else if (now >= peer->nextFrame) {
                SendFrame(*peer);
                // Adding to the due time, not to now, keeps a slightly late frame from shifting
                // the rhythm: due at 100 ms and sent at 130, the next is due at 200. Sent at 950,
                // the next is due at 950, so a long delay does not cause a burst of overdue
                // frames.
                peer->nextFrame = std::max(peer->nextFrame + period, now);
            }
        }
        enet_host_flush(host_);
    }
    // Nothing services the host after the loop, so the notice is sent at once instead of waiting
    // for an acknowledgement.
    for (const auto& peer : peers_) enet_peer_disconnect_now(peer->connection, 0);
}

}  // namespace qv::bench
