#pragma once

#include <memory>

#include "common/TokenBucketLimiter.h"
#include "web/CountryBorders.h"
#include "web/DailyTasks.h"
#include "web/GeocodeRequests.h"
#include "web/HttpServer.h"
#include "web/RequestLog.h"
#include "web/Router.h"
#include "web/ScoreRequests.h"
#include "web/ScoreStore.h"
#include "web/ServiceSettings.h"
#include "web/TaskRequests.h"

namespace qv::web {

// The game's web service: the five form posts, the reverse geocoder and a health check over one HTTP server.
// Every request passes the peer's rate limit; every body must be of a type and size its route accepts.
class WebService final : public RequestAnswerer {
public:
    WebService(const ServiceSettings& settings, ScoreStore& store, const DailyTasks& tasks,
               const CountryBorders& borders, std::FILE* log);

    // More routes, before Bind.
    void AddRoute(Route route) { router_.Add(std::move(route)); }
    // Binds the settings' address and port (0: a free one) and returns the port; throws when it cannot.
    int Bind();
    // Serves until Stop, then returns once the requests under way are answered.
    void Run();
    // Safe from any thread.
    void Stop();

    std::size_t OpenConnections() const { return server_.OpenConnections(); }

    bool Admit(const Router::Match& match, const HttpRequest& head, bool hasBody, HttpReply& reply) override;
    // Runs the route's handler, answering a storage failure as "unavailable" rather than dropping the connection.
    void Answer(const Router::Match& match, const HttpRequest& request, HttpReply& reply) override;
    void Log(const HttpRequest& request, const HttpReply& reply) override { log_.Write(request, reply); }

private:
    void AddRoutes();
    void Health(HttpReply& reply);
    static HttpLimits LimitsOf(const ServiceSettings& settings);
    static TrustedProxies ProxiesOf(const ServiceSettings& settings);

    const ServiceSettings& settings_;
    ScoreStore& store_;
    ScoreRequests scores_;
    TaskRequests tasks_;
    GeocodeRequests geocoder_;
    TokenBucketLimiter addressLimiter_;
    RequestLog log_;
    Router router_;
    HttpServer server_;
};

}  // namespace qv::web
