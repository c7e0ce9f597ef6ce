#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::web {

// One request as the handlers see it, whatever carried it. Header names compare without case; the query is
// already percent-decoded.
struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string method;
    // The target's path, before any "?", as sent.
    std::string path;
    Fields query;
    Fields headers;
    // The body as read, unless the route writes bodies to a file (then `bodyFile` names it and this is empty).
    std::string body;
    std::filesystem::path bodyFile;
    // The client's address: the peer's own, or the one a trusted proxy named.
    std::string peer;

    // The first header of that name, or nothing.
    std::optional<std::string_view> Header(std::string_view name) const;
    // The first query parameter of that name, or nothing.
    std::optional<std::string_view> Query(std::string_view name) const;
    // The media type of the body, lower case, without parameters such as "; charset=UTF-8".
    std::string MediaType() const;
};

bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace qv::web
