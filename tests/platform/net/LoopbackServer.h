#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace qv::test {

// An HTTP server on a free loopback port, serving from its own threads for as long as it lives.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes) {
        server_.set_keep_alive_timeout(1);
        // Replies go out as separate writes of head and body; with Nagle on, a reused connection waits ~40 ms.
        server_.set_tcp_nodelay(true);
        addRoutes(server_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    // Long-running handlers give up once this is set, so shutting down does not wait for them.
    bool Stopping() const { return stopping_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};

}  // namespace qv::test
