/*
 * Waits on a loopback port for a browser to arrive with a redirect and hands over the query fields
 * it carries. Listen opens the port, RedirectUri gives the address for the browser, and Poll is
 * then called repeatedly without blocking. Each poll accepts new connections, reads what has
 * arrived and answers complete GET requests. The first one for kPath closes everything and returns
 * its fields, so another wait needs a new Listen.
 */
#include "platform/social/LoopbackRedirect.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv {

namespace {
// 16 * 1024 = 16384 bytes; a request that grows past this is dropped unanswered.
constexpr std::size_t kMaxRequestBytes = 16u << 10;
constexpr int kBacklog = 4;

constexpr std::string_view kReturnPage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Quorvex</title></head>"
    "<body style=\"font-family:sans-serif;text-align:center;padding-top:4em\"><h1>Quorvex</h1>"
    "<p>You can go back to the game now.</p></body></html>";

bool MakeNonBlocking(int socket) {
    const int flags = fcntl(socket, F_GETFL, 0);
    return flags >= 0 && fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Gives 0 to 15, or -1 for a character that is no hex digit: 'b' is 1 + 10 = 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes '+' to a space and "%41" to 4 * 16 + 1 = 65, 'A'. One bad escape makes the whole text
// invalid.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            // For "%4" at i = 0, 0 + 2 >= 2 stops here, before the second digit is read past the
            // end.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}
}  // namespace

LoopbackRedirect::~LoopbackRedirect() { Close(); }

bool LoopbackRedirect::Listen(std::string& error) {
    Close();
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    const bool listening = listener_ >= 0 && MakeNonBlocking(listener_) &&
                           bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                           listen(listener_, kBacklog) == 0 &&
                           getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (!listening) {
        // The message is made before Close, whose own calls may change errno.
        error = std::string("cannot listen on 127.0.0.1: ") + std::strerror(errno);
        Close();
        return false;
    }
    port_ = ntohs(address.sin_port);
    return true;
}

std::string LoopbackRedirect::RedirectUri() const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(kPath);
}

void LoopbackRedirect::Close() {
    for (const Connection& connection : connections_) close(connection.socket);
    connections_.clear();
    if (listener_ >= 0) close(listener_);
    // Marks the listener as closed, so that Close can be repeated and Poll returns at once.
    listener_ = -1;
}

std::optional<QueryFields> LoopbackRedirect::Poll() {
    if (listener_ < 0) return std::nullopt;
    AcceptPending();
    const auto now = std::chrono::steady_clock::now();
    // i moves on only past a connection that is kept; erasing one shifts the next into its place.
    for (std::size_t i = 0; i < connections_.size();) {
        Connection& connection = connections_[i];
        bool closed = false;
        const std::optional<std::string> target = ReadTarget(connection, closed);
        if (!target && !closed && now < connection.deadline) {
            ++i;
            continue;
        }
        std::optional<QueryFields> fields;
        if (target) {
            // Without a '?', find gives npos and substr keeps the whole target.
            const std::string_view path = std::string_view(*target).substr(0, target->find('?'));
            if (path == kPath) {
                const std::size_t query = target->find('?');
                // A request for kPath with no query gives empty fields, which still count as the
                // answer and end the wait.
                fields = ParseQuery(query == std::string::npos ? "" : std::string_view(*target).substr(query + 1));
                Answer(connection.socket, "200 OK", kReturnPage);
            } else {
                Answer(connection.socket, "404 Not Found", "");
            }
        }
        close(connection.socket);
        connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(i));
        if (fields) {
            Close();
            return fields;
        }
    }
    return std::nullopt;
}

void LoopbackRedirect::AcceptPending() {
    while (true) {
        const int socket = accept(listener_, nullptr, nullptr);
        if (socket < 0) return;
        // On Linux an accepted socket does not inherit the listener's non-blocking mode; without
        // it recv could stall Poll.
        if (!MakeNonBlocking(socket)) {
            close(socket);
            continue;
        }
        // The deadline runs from acceptance, so bytes trickling in do not extend it.
        connections_.push_back({socket, {}, std::chrono::steady_clock::now() + kRequestDeadline});
    }
}

// Nothing returned with closed false means "ask again next poll"; with closed true the connection
// is to be dropped.
std::optional<std::string> LoopbackRedirect::ReadTarget(Connection& connection, bool& closed) {
    char buffer[4096];
    while (true) {
        const ssize_t count = recv(connection.socket, buffer, sizeof buffer, 0);
        if (count > 0) {
            connection.request.append(buffer, static_cast<std::size_t>(count));
            if (connection.request.size() > kMaxRequestBytes) break;
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // Reached when the peer has ended its side or recv failed. A request that was complete by
        // then is still parsed below and its target returned.
        closed = true;
        break;
    }
    if (connection.request.size() > kMaxRequestBytes) {
        closed = true;
        return std::nullopt;
    }
    if (connection.request.find("\r\n\r\n") == std::string::npos) return std::nullopt;
    // "GET /callback?code=...&state=... HTTP/1.1"
    const std::string_view line = std::string_view(connection.request).substr(0, connection.request.find("\r\n"));
    if (!line.starts_with("GET ")) {
        closed = true;
        return std::nullopt;
    }
    const std::string_view rest = line.substr(4);
    // "GET /a?b=c HTTP/1.1" yields "/a?b=c".
    return std::string(rest.substr(0, rest.find(' ')));
}

void LoopbackRedirect::Answer(int socket, std::string_view status, std::string_view body) {
    const std::string reply =
        "HTTP/1.1 " + std::string(status) +
        "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body);
    // The reply is small enough for the socket's buffer; a browser that went away just misses it.
    [[maybe_unused]] const ssize_t sent = send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
}

QueryFields LoopbackRedirect::ParseQuery(std::string_view query) {
    QueryFields fields;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t equals = pair.find('=');
        // Unescaped only after splitting, so "%26" or "%3D" inside a value does not divide it.
        // "a=1&b&=2" gives a as "1" and b as empty, and drops the nameless pair.
        const auto name = Unescaped(pair.substr(0, equals));
        const auto value = Unescaped(equals == std::string_view::npos ? "" : pair.substr(equals + 1));
        if (name && value && !name->empty()) fields.emplace(*name, *value);
        // Needed for the last pair: npos + 1 wraps to 0, so nothing would be removed and the loop
        // would not end.
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return fields;
}

}  // namespace qv
