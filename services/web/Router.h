#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "web/HttpReply.h"
#include "web/HttpRequest.h"

namespace qv::web {

// What a route answers and what its requests may carry. The transport reads no more body than the route allows
// and refuses a body of any other media type (415) before calling the handler.
struct Route {
    static constexpr std::size_t kDefaultMaxBodyBytes = 8 * 1024;
    static constexpr const char* kFormType = "application/x-www-form-urlencoded";
    static constexpr const char* kMultipartType = "multipart/form-data";
    using Handler = std::function<void(const HttpRequest&, HttpReply&)>;

    std::string method;
    // The exact path, or with `prefix` every path that starts with it ("/avatars/").
    std::string path;
    bool prefix = false;
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    // Bodies go to a temporary file as they arrive (HttpRequest::bodyFile), for uploads too large to hold.
    bool bodyToFile = false;
    // Media types a body may have; a request with a body of another type is refused.
    std::vector<std::string> bodyTypes = {kFormType};
    Handler handler;
};

// Finds the route of a request: an exact path first, then the longest matching prefix.
class Router {
public:
    // Throws std::logic_error when the method and path are taken already.
    void Add(Route route);

    struct Match {
        const Route* route = nullptr;
        // When no route matched: 404 (no such path) or 405 (the path exists for other methods).
        int status = 404;
    };
    Match Find(std::string_view method, std::string_view path) const;
    // The largest body any route takes: the most a transport ever needs to read.
    std::size_t LargestBody() const;

private:
    static bool Covers(const Route& route, std::string_view path);

    std::vector<Route> routes_;
};

}  // namespace qv::web
