#pragma once

#include <httplib.h>

#include <memory>

#include "web/CountryBorders.h"
#include "web/DailyTasks.h"
#include "web/GeocodeRequests.h"
#include "web/RequestLog.h"
#include "web/ScoreRequests.h"
#include "web/ScoreStore.h"
#include "web/ServiceSettings.h"
#include "web/TaskRequests.h"
#include "common/TokenBucketLimiter.h"

namespace qv::web {

// The game's web service: the five form posts, the reverse geocoder and a health check over one HTTP server.
// Every request passes the peer's rate limit; every post must be a form of at most kMaxBodyBytes.
class WebService {
public:
    static constexpr std::size_t kMaxBodyBytes = 8 * 1024;

    WebService(const ServiceSettings& settings, ScoreStore& store, const DailyTasks& tasks,
               const CountryBorders& borders, std::FILE* log);

    // Binds the settings' address and port (0: a free one) and returns the port; throws when it cannot.
    int Bind();
    // Serves until Stop, then returns once the requests under way are answered.
    void Run();
    // Safe from any thread.
    void Stop();

private:
    void AddRoutes();
    // Runs a handler once the peer's rate and the body's encoding pass, answering a storage failure as
    // "unavailable" rather than dropping the connection.
    void Serve(const httplib::Request& request, httplib::Response& response,
               const std::function<void(const httplib::Request&, httplib::Response&)>& handler);
    void Health(httplib::Response& response);
    static void WidenListenBacklog(int port);

    const ServiceSettings& settings_;
    ScoreStore& store_;
    ScoreRequests scores_;
    TaskRequests tasks_;
    GeocodeRequests geocoder_;
    TokenBucketLimiter addressLimiter_;
    RequestLog log_;
    httplib::Server server_;
};

}  // namespace qv::web
