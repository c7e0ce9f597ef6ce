/*
 * Plays an HTTP server over bare sockets so that tests can send a client replies of their own
 * making, byte for byte. The constructor opens the port and starts a thread; for each connection
 * that thread reads up to the end of the request head, sends the fixed head and body, and closes.
 * The stop flag is the only state that changes while both threads run, and the waits between
 * connections and between pieces check it.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace qv::test {

// A loopback server that answers every request with the same bytes written as they are, malformed or not, a piece
// at a time with a pause after each piece. Replies that no well-behaved server library would send.
class RawReplyServer {
public:
    // The piece size must be above zero, since Reply moves on by it. With the default of 65536, a
    // body of 100000 bytes goes out as 65536 and then 34464.
    RawReplyServer(std::string head, std::string body, std::chrono::milliseconds pause = {},
                   std::size_t piece = 1 << 16)
        : head_(std::move(head)), body_(std::move(body)), pause_(pause), piece_(piece) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which asks the system for a free one; getsockname then reads back
        // which it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0) std::abort();
        // Listening begins before the constructor returns, so a client may connect at once and
        // wait in the queue until Serve accepts it.
        listen(listener_, 4);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawReplyServer() {
        stopping_ = true;
        // The thread still uses the listener until it ends, so the join has to come before the
        // close.
        thread_.join();
        close(listener_);
    }
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    // One connection at a time; a pause is cut short when the server stops.
    void Serve() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms limit lets an idle server notice the stop flag soon.
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            if (ReadRequestHead(connection)) Reply(connection);
            close(connection);
        }
    }
    bool ReadRequestHead(int connection) const {
        std::string request;
        char buffer[1024];
        // A head can arrive in several parts, so the blank line is searched for in everything
        // gathered so far. If the client closes or fails first, there is no reply.
        while (!stopping_ && request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
            if (received <= 0) return false;
            request.append(buffer, static_cast<std::size_t>(received));
        }
        return !stopping_;
    }
    void Reply(int connection) const {
        // Without MSG_NOSIGNAL, a client that hangs up early would raise SIGPIPE and end the test
        // process; this way send just fails.
        if (send(connection, head_.data(), head_.size(), MSG_NOSIGNAL) < 0) return;
        for (std::size_t sent = 0; sent < body_.size() && !stopping_; sent += piece_) {
            const std::string_view piece = std::string_view(body_).substr(sent, piece_);
            if (send(connection, piece.data(), piece.size(), MSG_NOSIGNAL) < 0) return;
            const auto resume = std::chrono::steady_clock::now() + pause_;
            // Sleeps in short slices so that a long pause does not hold up the destructor.
            while (!stopping_ && std::chrono::steady_clock::now() < resume) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

    const std::string head_;
    const std::string body_;
    const std::chrono::milliseconds pause_;
    const std::size_t piece_;
    int listener_ = -1;
    int port_ = 0;
    // Set by the destructor and read by the serving thread, hence atomic.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace qv::test
