#pragma once

#include <httplib.h>

#include <memory>

#include "web/CountryBorders.h"
#include "web/DailyTasks.h"
#include "web/GeocodeRequests.h"
#include "web/RequestLog.h"
#include "web/Router.h"
#include "web/ScoreRequests.h"
#include "web/ScoreStore.h"
#include "web/ServiceSettings.h"
#include "web/TaskRequests.h"
#include "web/TokenBucketLimiter.h"

namespace qv::web {

// The game's web service: the five form posts, the reverse geocoder and a health check over one HTTP server.
// Every request passes the peer's rate limit; every body must be of a type and size its route accepts.
class WebService {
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

    // Answers one request the transport has read whole, refusals included, and logs it.
    void Answer(const Router::Match& match, const HttpRequest& request, HttpReply& reply);

private:
    void AddRoutes();
    // Runs a handler once the peer's rate and the body's type pass, answering a storage failure as
    // "unavailable" rather than dropping the connection.
    void Serve(const Route& route, const HttpRequest& request, HttpReply& reply);
    void Health(HttpReply& reply);
    void Transport(const httplib::Request& request, httplib::Response& response);
    static void WidenListenBacklog(int port);

    const ServiceSettings& settings_;
    ScoreStore& store_;
    ScoreRequests scores_;
    TaskRequests tasks_;
    GeocodeRequests geocoder_;
    TokenBucketLimiter addressLimiter_;
    RequestLog log_;
    Router router_;
    httplib::Server server_;
};

}  // namespace qv::web
