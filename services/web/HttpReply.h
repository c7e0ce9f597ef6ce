#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::web {

// One reply as the handlers write it, whatever carries it.
struct HttpReply {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    // When set, the reply's body is this file's content instead of `body` (images, videos).
    std::filesystem::path bodyFile;
    // Beside Content-Type and Content-Length, which the transport writes: Location, Set-Cookie and the like.
    std::vector<std::pair<std::string, std::string>> headers;

    // Replaces any header of that name (compared without case).
    void SetHeader(std::string_view name, std::string_view value);
    // Adds one more, as Set-Cookie needs.
    void AddHeader(std::string_view name, std::string_view value) { headers.emplace_back(name, value); }
    std::string_view Header(std::string_view name) const;
};

}  // namespace qv::web
