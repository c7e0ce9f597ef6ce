/*
 * Accepts connections on a background thread and hands their request targets to the test thread.
 * The constructor binds, learns its port and then starts the thread, so `Port` needs no lock; the
 * targets are shared and guarded by the mutex. The destructor asks the loop to stop, waits for it
 * and closes the socket last, so that `Serve` is not left polling a closed descriptor.
 */
#pragma once

#include <cstdlib>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::web::test {

// What a native program listens with for its login redirect: 127.0.0.1 on a free port, one request at a time,
// each answered with a short page; the request targets are kept.
class LoopbackListener {
public:
    LoopbackListener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0, so the system picks a free one, and `getsockname` below must read it
        // back.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
        ::listen(socket_, 8);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackListener() {
        stop_ = true;
        thread_.join();
        ::close(socket_);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return port_; }
    std::vector<std::string> Targets() {
        const std::scoped_lock lock(mutex_);
        return targets_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{socket_, POLLIN, 0};
            // Waking every 100 ms lets the loop see `stop_` even when nobody connects.
            if (::poll(&waiting, 1, 100) <= 0) continue;
            const int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[4096];
            // Reads up to the blank line that ends the headers. Five seconds of silence or 64 KiB
            // without that line also end the reading, so one client cannot hold the loop for good.
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                pollfd readable{client, POLLIN, 0};
                if (::poll(&readable, 1, 5000) <= 0) break;
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // `GET /callback?code=x HTTP/1.1` gives the part between its two spaces,
            // `/callback?code=x`; a request without both spaces is answered but not kept.
            const std::size_t space = request.find(' ');
            const std::size_t end = request.find(' ', space + 1);
            if (space != std::string::npos && end != std::string::npos) {
                const std::string target = request.substr(space + 1, end - space - 1);
                // Browsers also ask for a page's icon; only the redirect counts.
                if (!target.starts_with("/favicon")) {
                    const std::scoped_lock lock(mutex_);
                    targets_.push_back(target);
                }
            }
            const std::string page = "<!DOCTYPE html><title>Quorvex</title><p>Logged in. You can go back to the game.";
            const std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                std::to_string(page.size()) + "\r\n\r\n" + page;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<std::string> targets_;
    std::thread thread_;
};

}  // namespace qv::web::test
