#pragma once

#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LoadReport.h"
#include "platform/net/RoomWire.h"

namespace qv::bench {

// What all the load threads are doing; the driver's main thread moves it on.
enum class LoadPhase : int { settingUp = 0, liveViews = 1, saturating = 2, stopping = 3 };

struct RaceLoadSettings {
    std::string address;       // a room node, or the echo server
    bool echo = false;         // the peer's frames come back from the echo server, not from its rival
    int frameBytes = 2500;     // a 60x80 JPEG
    int framesPerSecond = 10;  // each live view's capture rate
    int window = 8;            // frames under way per peer while saturating
    std::string roomPrefix = "bench";
};

// The races of one load thread: one ENet host whose peers speak the room wire format. Each race is two peers in
// a room of their own, each streaming its live view to the other; against the echo server each peer's frames
// return to it instead, over the same number of hops. A frame carries its sending time, so latency is measured
// on one clock.
class RaceLoad {
public:
    RaceLoad(RaceLoadSettings settings, int firstRace, int races);
    ~RaceLoad();
    RaceLoad(const RaceLoad&) = delete;
    RaceLoad& operator=(const RaceLoad&) = delete;

    void Run(const std::atomic<int>& phase);
    int StreamingPeers() const { return streaming_.load(); }
    // Latencies of the frames that arrived in each phase.
    LoadReport live;
    LoadReport saturated;

private:
    struct Peer;

    void Connected(Peer& peer);
    void Received(Peer& peer, const ENetPacket& packet, LoadPhase phase);
    void SendFrame(Peer& peer);
    void Send(Peer& peer, const wire::ClientMessage& message);
    void StartStreaming(Peer& peer);

    const RaceLoadSettings settings_;
    ENetHost* host_ = nullptr;
    std::vector<std::unique_ptr<Peer>> peers_;
    std::atomic<int> streaming_{0};
};

}  // namespace qv::bench
