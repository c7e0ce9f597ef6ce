/*
 * Picks a request's route in one scan over all of them; a Match points into the route list, so a
 * later Add can leave it dangling and routes belong in before requests are served.
 */
#include "web/Router.h"

#include <algorithm>
#include <stdexcept>

namespace qv::web {

void Router::Add(Route route) {
    for (const Route& existing : routes_) {
        if (existing.method == route.method && existing.path == route.path && existing.prefix == route.prefix) {
            throw std::logic_error("route " + route.method + " " + route.path + " given twice");
        }
    }
    routes_.push_back(std::move(route));
}

bool Router::Covers(const Route& route, std::string_view path) {
    return route.prefix ? path.starts_with(route.path) : path == route.path;
}

Router::Match Router::Find(std::string_view method, std::string_view path) const {
    Match match;
    for (const Route& route : routes_) {
        if (!Covers(route, path)) continue;
        if (route.method != method) {
            match.status = 405;
            continue;
        }
        // An exact route replaces a prefix one and is never replaced itself; a longer prefix
        // replaces a shorter. For /a/b/c, the prefix /a/b/ (5) beats /a/ (3) in whichever order
        // they were added.
        const bool better =
            !match.route || (match.route->prefix && (!route.prefix || route.path.size() > match.route->path.size()));
        if (better) match.route = &route;
    }
    if (match.route) match.status = 200;
    return match;
}

std::size_t Router::LargestBody() const {
    std::size_t largest = 0;
    for (const Route& route : routes_) largest = std::max(largest, route.maxBodyBytes);
    return largest;
}

}  // namespace qv::web
