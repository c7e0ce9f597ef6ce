#pragma once

#include <cstdlib>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace qv::web::test {

// A socket that sends exactly the bytes a test gives, for requests no well-behaved client would send. It may
// connect from another loopback address (127.0.0.2, ...), which the service counts as another peer.
class RawConnection {
public:
    using Clock = std::chrono::steady_clock;

    RawConnection(int port, const char* from = "127.0.0.1") : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        if (::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) std::abort();
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) == 0;
    }
    ~RawConnection() { ::close(socket_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return connected_; }

    // False once the peer no longer takes bytes (it closed or reset the connection).
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
    void HalfClose() { ::shutdown(socket_, SHUT_WR); }

    // What arrives within `timeout`, until the peer closes or `enough` says the text is complete.
    template <typename Enough>
    std::string Receive(std::chrono::milliseconds timeout, Enough enough) {
        const Clock::time_point end = Clock::now() + timeout;
        while (!enough(received_)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            pollfd ready{socket_, POLLIN, 0};
            if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) break;
            char chunk[16 * 1024];
            const ssize_t got = ::recv(socket_, chunk, sizeof chunk, 0);
            if (got <= 0) {
                closed_ = true;
                break;
            }
            received_.append(chunk, static_cast<std::size_t>(got));
        }
        return received_;
    }
    // Every reply up to `count` complete ones (each with a Content-Length), or what came before the timeout.
    std::string ReceiveReplies(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return Receive(timeout, [count](const std::string& text) { return CompleteReplies(text) >= count; });
    }
    // True when the peer closed the connection within `timeout`.
    bool ClosedWithin(std::chrono::milliseconds timeout) {
        Receive(timeout, [](const std::string&) { return false; });
        return closed_;
    }

    static int CompleteReplies(std::string_view text) {
        int count = 0;
        for (;;) {
            const std::size_t headEnd = text.find("\r\n\r\n");
            if (headEnd == std::string_view::npos) return count;
            const std::size_t length = text.find("Content-Length: ");
            if (length == std::string_view::npos || length > headEnd) return count;
            const std::size_t bodyBytes = std::stoul(std::string(text.substr(length + 16, 12)));
            if (text.size() < headEnd + 4 + bodyBytes) return count;
            text.remove_prefix(headEnd + 4 + bodyBytes);
            ++count;
        }
    }
    // The status of the first reply in `text`, or 0.
    static int StatusOf(std::string_view text) {
        if (!text.starts_with("HTTP/1.1 ") || text.size() < 12) return 0;
        return std::stoi(std::string(text.substr(9, 3)));
    }

private:
    int socket_;
    bool connected_ = false;
    bool closed_ = false;
    std::string received_;
};

}  // namespace qv::web::test
