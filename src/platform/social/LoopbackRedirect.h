#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using QueryFields = std::map<std::string, std::string, std::less<>>;

// The game's end of a browser round trip (RFC 8252): a listener on 127.0.0.1 on a port the system picks, to
// which the provider's page redirects the browser. Polled each frame; it never blocks.
class LoopbackRedirect {
public:
    static constexpr std::string_view kPath = "/callback";
    // A browser that connects and never finishes its request is dropped after this.
    static constexpr std::chrono::seconds kRequestDeadline{5};

    LoopbackRedirect() = default;
    ~LoopbackRedirect();
    LoopbackRedirect(const LoopbackRedirect&) = delete;
    LoopbackRedirect& operator=(const LoopbackRedirect&) = delete;

    // False, with the reason in error, when no port could be opened.
    bool Listen(std::string& error);
    bool IsListening() const { return listener_ >= 0; }
    // http://127.0.0.1:PORT/callback
    std::string RedirectUri() const;
    // The query of the first request for kPath, answered with a page telling the player to go back to the
    // game; other paths get 404 and the listener keeps waiting. Closes the listener once a redirect arrived.
    std::optional<QueryFields> Poll();
    void Close();

    // Fields of an application/x-www-form-urlencoded query; a malformed escape leaves that field out.
    static QueryFields ParseQuery(std::string_view query);

private:
    struct Connection {
        int socket = -1;
        std::string request;
        std::chrono::steady_clock::time_point deadline;
    };

    void AcceptPending();
    // The request's target once its header is complete; nothing while more is to come.
    std::optional<std::string> ReadTarget(Connection& connection, bool& closed);
    static void Answer(int socket, std::string_view status, std::string_view body);

    int listener_ = -1;
    int port_ = 0;
    std::vector<Connection> connections_;
};

}  // namespace qv
