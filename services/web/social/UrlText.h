#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::web {

// Percent-encoding of query components (RFC 3986: everything but the unreserved characters is escaped).
struct UrlText {
    static std::string Encode(std::string_view text);
    // "name=value&..." with both sides encoded.
    static std::string Query(const std::vector<std::pair<std::string, std::string>>& fields);
};

}  // namespace qv::web
