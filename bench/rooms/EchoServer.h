#pragma once

#include <enet/enet.h>

#include <atomic>
#include <string>
#include <thread>

namespace qv::bench {

// A bare ENet server on a thread of its own that sends every packet straight back to its sender: the yardstick
// the room node's relay is measured against, on the same transport, hop count and machine.
class EchoServer {
public:
    EchoServer();
    ~EchoServer();
    EchoServer(const EchoServer&) = delete;
    EchoServer& operator=(const EchoServer&) = delete;

    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    void Run();

    ENetHost* host_ = nullptr;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace qv::bench
