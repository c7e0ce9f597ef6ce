#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::web {

// Where a native program may be sent back to (RFC 8252, 7.3): plain http to the loopback address, IPv4 or
// IPv6, on any port, with a path of printable characters and no fragment. "localhost" is refused: a name can
// resolve elsewhere, an address cannot.
class LoopbackRedirect {
public:
    static constexpr std::size_t kMaxBytes = 512;

    static bool Accepts(std::string_view uri);
    // The address with the fields added to its query.
    static std::string With(std::string_view uri, const std::vector<std::pair<std::string, std::string>>& fields);
};

}  // namespace qv::web
