/*
 * Ties the request handlers, the store and the rate limiter to one HTTP server. The constructor
 * translates the settings into server limits and trusted proxies and fills the router. For each
 * request the server can ask Admit, with only the head known, whether to go on, and Answer then
 * runs the matched handler, turns exceptions into error replies and logs the outcome. Settings,
 * store, tasks and borders are passed in by the caller and must outlive the service.
 */
#include "web/WebService.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "web/ServiceReply.h"

namespace qv::web {

WebService::WebService(const ServiceSettings& settings, ScoreStore& store, const DailyTasks& tasks,
                       const CountryBorders& borders, std::FILE* log)
    : settings_(settings),
      store_(store),
      scores_(settings, store),
      tasks_(settings, tasks, [] { return std::chrono::system_clock::now(); }),
      geocoder_(borders),
      addressLimiter_(settings.addressRate, settings.addressBurst),
      log_(log),
      server_(router_, *this, LimitsOf(settings), ProxiesOf(settings)) {
    // The server was built with a reference to a router that is still empty; the routes only have
    // to be there before Bind.
    AddRoutes();
}

HttpLimits WebService::LimitsOf(const ServiceSettings& settings) {
    const auto milliseconds = [](double seconds) {
        // Fractions of a millisecond are cut off: 2.5 seconds gives 2500, 0.0004 gives 0.
        return std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
    };
    HttpLimits limits;
    limits.requestTimeout = milliseconds(settings.requestSeconds);
    limits.idleTimeout = milliseconds(settings.idleSeconds);
    limits.maxConnections = static_cast<std::size_t>(settings.maxConnections);
    limits.maxConnectionsPerAddress = static_cast<std::size_t>(settings.maxConnectionsPerAddress);
    limits.ioThreads = settings.ioThreads;
    limits.workerThreads = settings.threads;
    return limits;
}

TrustedProxies WebService::ProxiesOf(const ServiceSettings& settings) {
    std::string error;
    std::optional<TrustedProxies> proxies = TrustedProxies::Parse(settings.trustedProxies, error);
    // Leaves the constructor, so a mistyped range stops start-up instead of being ignored.
    if (!proxies) throw std::invalid_argument(error);
    return std::move(*proxies);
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

// Admission happens before the body is read, so no refused body costs more than its head.
bool WebService::Admit(const Router::Match& match, const HttpRequest& head, bool hasBody, HttpReply& reply) {
    // Without a route there is no handler or list of body types to consult, so this check comes
    // first; the router has already chosen the status.
    if (!match.route) {
        ServiceReply::Refuse(reply, match.status, match.status == 405 ? "method not allowed here" : "no such request");
        return false;
    }
    // Counted before the body type is checked, so a request refused with 415 has used up some of
    // its address's allowance as well.
    if (!addressLimiter_.Allow(head.peer)) {
        ServiceReply::Refuse(reply, 429, "too many requests from this address");
        return false;
    }
    // A request without a body skips this check, so a plain GET needs no media type.
    if (hasBody && std::ranges::find(match.route->bodyTypes, head.MediaType()) == match.route->bodyTypes.end()) {
        ServiceReply::Refuse(reply, 415, "this request takes no body of that type");
        return false;
    }
    return true;
}

void WebService::Answer(const Router::Match& match, const HttpRequest& request, HttpReply& reply) {
    try {
        match.route->handler(request, reply);
    } catch (const StoreError& error) {
        std::fprintf(stderr, "storage: %s\n", error.what());
        // The handler may have filled in part of the reply before it threw; the refusal starts
        // from a fresh one.
        reply = HttpReply{};
        ServiceReply::Refuse(reply, 503, "storage unavailable");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "internal error: %s\n", error.what());
        reply = HttpReply{};
        ServiceReply::Refuse(reply, 500, "internal error");
    }
    // Placed after the try block so that 503 and 500 replies are logged like the others.
    log_.Write(request, reply);
}

void WebService::Health(HttpReply& reply) {
    // Reads at most one row and drops it; what matters is whether the store throws, which Answer
    // turns into a 503. The settings must name at least one score table, as front() on an empty
    // list is undefined.
    store_.CountryBoard(settings_.scoreTables.front(), "", 1);
    ServiceReply::Text(reply, "OK");
}

int WebService::Bind() { return server_.Bind(settings_.address, settings_.port); }

void WebService::Run() { server_.Run(); }

void WebService::Stop() { server_.Stop(); }

}  // namespace qv::web
