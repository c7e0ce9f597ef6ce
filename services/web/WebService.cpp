/*
 * Sets up the HTTP server with its limits and routes, and puts one admission step in front of the
 * handlers. Each route goes through Serve, which checks the peer's rate, then a post's content
 * type, then runs the handler and turns a StoreError into a 503. Bind must come before Run,
 * because Run serves on the socket that Bind opened. The settings and the store are held by
 * reference and must outlive the service.
 */
#include "web/WebService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "web/ServiceReply.h"

namespace qv::web {
namespace {

// Must stay in lower case, because IsForm lowers the header's characters and not these.
constexpr std::string_view kFormType = "application/x-www-form-urlencoded";
constexpr int kKeepAliveRequests = 100'000;
constexpr int kTimeoutSeconds = 5;
constexpr int kMaxDescriptorScanned = 4096;

// The media type without its parameters (such as "; charset=UTF-8"), compared without case.
bool IsForm(const std::string& contentType) {
    // Without a ';' find returns npos and substr keeps the whole string.
    // "Application/X-WWW-Form-Urlencoded ; charset=UTF-8" is cut to the type and one trailing
    // space, which the loop below removes.
    const std::string_view type = std::string_view(contentType).substr(0, contentType.find(';'));
    std::string_view trimmed = type;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    if (trimmed.size() != kFormType.size()) return false;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
        // behavior is undefined.
        if (std::tolower(static_cast<unsigned char>(trimmed[i])) != kFormType[i]) return false;
    }
    return true;
}

}  // namespace

WebService::WebService(const ServiceSettings& settings, ScoreStore& store, const DailyTasks& tasks,
                       const CountryBorders& borders, std::FILE* log)
    : settings_(settings),
      store_(store),
      scores_(settings, store),
      tasks_(settings, tasks, [] { return std::chrono::system_clock::now(); }),
      geocoder_(borders),
      addressLimiter_(settings.addressRate, settings.addressBurst),
      log_(log) {
    const int threads = settings.threads;
    // The server calls this when it starts to listen and owns the pool it gets back.
    server_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server_.set_payload_max_length(kMaxBodyBytes);
    server_.set_keep_alive_max_count(kKeepAliveRequests);
    // An open connection occupies a pool thread between its requests, so this bounds how long a
    // silent client can hold one.
    server_.set_keep_alive_timeout(kTimeoutSeconds);
    server_.set_read_timeout(kTimeoutSeconds);
    server_.set_write_timeout(kTimeoutSeconds);
    // Head and body go out as separate writes; with Nagle on, a reused connection would wait for an ACK.
    server_.set_tcp_nodelay(true);
    AddRoutes();
}

void WebService::AddRoutes() {
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    const auto post = [this](const char* path, Handler handler) {
        // The handler is copied into the route, since the server calls it long after this function
        // has returned.
        server_.Post(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response, handler);
        });
    };
    const auto get = [this](const char* path, Handler handler) {
        server_.Get(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response, handler);
        });
    };
    post("/PostScoreQV.php", [this](const auto& request, auto& response) { scores_.PostScore(request, response); });
    post("/GetScoreCountryQV.php",
         [this](const auto& request, auto& response) { scores_.CountryBoard(request, response); });
    post("/GetDataMultiplayerQV.php",
         [this](const auto& request, auto& response) { scores_.RaceBoard(request, response); });
    post("/GetMissions.php", [this](const auto& request, auto& response) { tasks_.Mission(request, response); });
    post("/GetChallenge.php", [this](const auto& request, auto& response) { tasks_.Challenge(request, response); });
    get(GeocodeRequests::kPath, [this](const auto& request, auto& response) { geocoder_.Reverse(request, response); });
    get("/health", [this](const auto&, auto& response) { Health(response); });
    // Statuses the server sets itself (unknown path, body too large) get the same refusal shape as ours.
    server_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // httplib also calls this for error statuses set by our own handlers; a body they wrote is
        // kept.
        if (!response.body.empty()) return;
        const int status = response.status;
        ServiceReply::Refuse(response, status,
                             status == 413 ? "body larger than 8 KiB" : status == 404 ? "no such request" : "malformed request");
    });
    // Exceptions other than StoreError pass through Serve and end here. The client gets a fixed
    // text, not the exception's message.
    server_.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        ServiceReply::Refuse(response, 500, "internal error");
    });
    server_.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        log_.Write(request, response);
    });
}

// Admission happens here, once the body is read, so a refused request leaves its connection in step.
void WebService::Serve(const httplib::Request& request, httplib::Response& response,
                       const std::function<void(const httplib::Request&, httplib::Response&)>& handler) {
    // The rate comes first, so posts with a wrong content type use up the peer's tokens too.
    if (!addressLimiter_.Allow(request.remote_addr)) {
        return ServiceReply::Refuse(response, 429, "too many requests from this address");
    }
    if (request.method == "POST" && !IsForm(request.get_header_value("Content-Type"))) {
        return ServiceReply::Refuse(response, 415, "only form posts are accepted");
    }
    try {
        handler(request, response);
    } catch (const StoreError& error) {
        // The details go to stderr, while the client gets a general text.
        std::fprintf(stderr, "storage: %s\n", error.what());
        ServiceReply::Refuse(response, 503, "storage unavailable");
    }
}

void WebService::Health(httplib::Response& response) {
    // The result is dropped, because what counts is whether the store answers. A StoreError passes
    // up to Serve, which replies 503 in place of "OK". front() needs at least one score table in
    // the settings.
    store_.CountryBoard(settings_.scoreTables.front(), "", 1);
    ServiceReply::Text(response, "OK");
}

// The packaged server library listens with a backlog of 5, so a burst of new connections (many players at once)
// would overflow it and stall for SYN retries. Linux lets a listening socket take a new backlog by listening
// again; the socket is the one listening on our port.
void WebService::WidenListenBacklog(int port) {
    for (int fd = 0; fd < kMaxDescriptorScanned; ++fd) {
        int listening = 0;
        socklen_t length = sizeof listening;
        // Closed descriptors, files and connected sockets drop out here, so the loop can try each
        // number without knowing what it is.
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening) continue;
        sockaddr_storage address{};
        socklen_t addressLength = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &addressLength) != 0) continue;
        // The port is stored in network byte order. Without ntohs, 8080 (0x1F90) would read as
        // 0x901F, or 36895, on a little-endian machine and never match.
        const int boundPort = address.ss_family == AF_INET6
                                  ? ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port)
                                  : ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
        if (boundPort == port) ::listen(fd, SOMAXCONN);
    }
}

int WebService::Bind() {
    // One call returns the port it got and the other a bool; both are brought to one form here, a
    // port number or -1 on failure.
    const int port = settings_.port == 0 ? server_.bind_to_any_port(settings_.address)
                                         : (server_.bind_to_port(settings_.address, settings_.port) ? settings_.port : -1);
    if (port <= 0) {
        throw std::runtime_error("cannot listen on " + settings_.address + ":" + std::to_string(settings_.port));
    }
    // Has to follow the bind, since the scan looks for a socket that is already listening.
    WidenListenBacklog(port);
    return port;
}

// Blocks the calling thread until the server stops.
void WebService::Run() { server_.listen_after_bind(); }

void WebService::Stop() { server_.stop(); }

}  // namespace qv::web
