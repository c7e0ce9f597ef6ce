#include "web/WebService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "web/ServiceReply.h"

namespace qv::web {
namespace {

constexpr int kKeepAliveRequests = 100'000;
constexpr int kTimeoutSeconds = 5;
constexpr int kMaxDescriptorScanned = 4096;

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
    server_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server_.set_keep_alive_max_count(kKeepAliveRequests);
    server_.set_keep_alive_timeout(kTimeoutSeconds);
    server_.set_read_timeout(kTimeoutSeconds);
    server_.set_write_timeout(kTimeoutSeconds);
    // Head and body go out as separate writes; with Nagle on, a reused connection would wait for an ACK.
    server_.set_tcp_nodelay(true);
    AddRoutes();
}

void WebService::AddRoutes() {
    const auto post = [this](const char* path, Route::Handler handler) {
        AddRoute({.method = "POST", .path = path, .handler = std::move(handler)});
    };
    const auto get = [this](const char* path, Route::Handler handler) {
        AddRoute({.method = "GET", .path = path, .handler = std::move(handler)});
    };
    post("/PostScoreQV.php", [this](const auto& request, auto& reply) { scores_.PostScore(request, reply); });
    post("/GetScoreCountryQV.php", [this](const auto& request, auto& reply) { scores_.CountryBoard(request, reply); });
    post("/GetDataMultiplayerQV.php", [this](const auto& request, auto& reply) { scores_.RaceBoard(request, reply); });
    post("/GetMissions.php", [this](const auto& request, auto& reply) { tasks_.Mission(request, reply); });
    post("/GetChallenge.php", [this](const auto& request, auto& reply) { tasks_.Challenge(request, reply); });
    get(GeocodeRequests::kPath, [this](const auto& request, auto& reply) { geocoder_.Reverse(request, reply); });
    get("/health", [this](const auto&, auto& reply) { Health(reply); });
}

void WebService::Answer(const Router::Match& match, const HttpRequest& request, HttpReply& reply) {
    if (!match.route) {
        ServiceReply::Refuse(reply, match.status, match.status == 405 ? "method not allowed here" : "no such request");
    } else if (request.body.size() > match.route->maxBodyBytes) {
        ServiceReply::Refuse(reply, 413, "body larger than this request takes");
    } else {
        Serve(*match.route, request, reply);
    }
    log_.Write(request, reply);
}

// Admission happens here, once the body is read, so a refused request leaves its connection in step.
void WebService::Serve(const Route& route, const HttpRequest& request, HttpReply& reply) {
    if (!addressLimiter_.Allow(request.peer)) {
        return ServiceReply::Refuse(reply, 429, "too many requests from this address");
    }
    const bool hasBody = !request.body.empty() || !request.bodyFile.empty() || request.Header("Content-Type");
    if (request.method == "POST" && hasBody && std::ranges::find(route.bodyTypes, request.MediaType()) ==
                                                   route.bodyTypes.end()) {
        return ServiceReply::Refuse(reply, 415, "this request takes no body of that type");
    }
    try {
        route.handler(request, reply);
    } catch (const StoreError& error) {
        std::fprintf(stderr, "storage: %s\n", error.what());
        ServiceReply::Refuse(reply, 503, "storage unavailable");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "internal error: %s\n", error.what());
        ServiceReply::Refuse(reply, 500, "internal error");
    }
}

void WebService::Health(HttpReply& reply) {
    store_.CountryBoard(settings_.scoreTables.front(), "", 1);
    ServiceReply::Text(reply, "OK");
}

void WebService::Transport(const httplib::Request& request, httplib::Response& response) {
    HttpRequest neutral{.method = request.method, .path = request.path, .body = request.body,
                        .peer = request.remote_addr};
    for (const auto& [name, value] : request.params) neutral.query.emplace_back(name, value);
    for (const auto& [name, value] : request.headers) neutral.headers.emplace_back(name, value);
    HttpReply reply;
    Answer(router_.Find(neutral.method, neutral.path), neutral, reply);
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.bodyFile.empty()) {
        response.set_content(reply.body, reply.contentType);
    } else {
        std::ostringstream content;
        content << std::ifstream(reply.bodyFile, std::ios::binary).rdbuf();
        response.set_content(content.str(), reply.contentType);
    }
}

// The packaged server library listens with a backlog of 5, so a burst of new connections (many players at once)
// would overflow it and stall for SYN retries. Linux lets a listening socket take a new backlog by listening
// again; the socket is the one listening on our port.
void WebService::WidenListenBacklog(int port) {
    for (int fd = 0; fd < kMaxDescriptorScanned; ++fd) {
        int listening = 0;
        socklen_t length = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening) continue;
        sockaddr_storage address{};
        socklen_t addressLength = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &addressLength) != 0) continue;
        const int boundPort = address.ss_family == AF_INET6
                                  ? ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port)
                                  : ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
        if (boundPort == port) ::listen(fd, SOMAXCONN);
    }
}

int WebService::Bind() {
    server_.set_payload_max_length(router_.LargestBody());
    const auto transport = [this](const httplib::Request& request, httplib::Response& response) {
        Transport(request, response);
    };
    for (const char* pattern : {R"(/.*)"}) {
        server_.Get(pattern, transport);
        server_.Post(pattern, transport);
        server_.Put(pattern, transport);
        server_.Delete(pattern, transport);
        server_.Patch(pattern, transport);
    }
    server_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return;
        const int status = response.status;
        response.set_header(ServiceReply::kRefusalHeader, status == 413 ? "body too large" : "malformed request");
        response.set_content(std::string(ServiceReply::kNothing), ServiceReply::kText);
    });
    const int port = settings_.port == 0 ? server_.bind_to_any_port(settings_.address)
                                         : (server_.bind_to_port(settings_.address, settings_.port) ? settings_.port : -1);
    if (port <= 0) {
        throw std::runtime_error("cannot listen on " + settings_.address + ":" + std::to_string(settings_.port));
    }
    WidenListenBacklog(port);
    return port;
}

void WebService::Run() { server_.listen_after_bind(); }

void WebService::Stop() { server_.stop(); }

}  // namespace qv::web
