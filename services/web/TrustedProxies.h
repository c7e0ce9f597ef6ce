#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::web {

// Reverse proxies whose word on the client's address is taken, by address range ("10.0.0.0/8", "::1",
// "192.0.2.7"). A request from anyone else keeps its peer address whatever headers it sends.
class TrustedProxies {
public:
    // Nothing, with `error` set, when a range does not parse.
    static std::optional<TrustedProxies> Parse(const std::vector<std::string>& ranges, std::string& error);

    bool Trusts(std::string_view address) const;
    // The client behind a chain of trusted proxies: from the peer back along X-Forwarded-For, or Forwarded's
    // "for=" when there is no X-Forwarded-For, to the first address that is not a trusted proxy.
    std::string ClientOf(const std::string& peer, std::string_view forwarded, std::string_view forwardedFor) const;

    bool Empty() const { return ranges_.empty(); }

private:
    struct Range {
        std::array<std::uint8_t, 16> address;
        int prefixBits;
    };
    // IPv4 addresses are kept as IPv4-mapped IPv6 ones, so one comparison serves both.
    static std::optional<std::array<std::uint8_t, 16>> AddressOf(std::string_view text);
    static bool Contains(const Range& range, const std::array<std::uint8_t, 16>& address);

    std::vector<Range> ranges_;
};

}  // namespace qv::web
