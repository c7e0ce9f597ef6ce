/*
 * Works out which client address to believe when requests arrive through reverse proxies. Parse
 * turns the configured ranges into 16-byte addresses with a prefix length, and Trusts compares an
 * address with them bit by bit. ClientOf uses that test on the peer first and then on the
 * forwarded hops, from the nearest to the farthest.
 */
#include "web/TrustedProxies.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace qv::web {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Empty items between commas are kept, so "a,,b" gives three, while a trailing comma adds none.
// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> CommaItems(std::string_view text) {
    std::vector<std::string_view> items;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        items.push_back(Trimmed(text.substr(0, comma)));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return items;
}

// The "for=" node of one Forwarded element: quotes, brackets and a port taken off.
std::string_view ForwardedNode(std::string_view element) {
    while (!element.empty()) {
        const std::size_t semicolon = element.find(';');
        std::string_view pair = Trimmed(element.substr(0, semicolon));
        element = semicolon == std::string_view::npos ? std::string_view{} : element.substr(semicolon + 1);
        // Other parameters of the element, such as "by=" or "proto=", are passed over.
        if (pair.size() < 4 || !(pair[0] == 'f' || pair[0] == 'F') || pair.substr(1, 3) != "or=") continue;
        std::string_view node = pair.substr(4);
        if (node.size() >= 2 && node.front() == '"' && node.back() == '"') node = node.substr(1, node.size() - 2);
        // "[2001:db8::1]:4711" gives "2001:db8::1".
        if (node.starts_with('[')) return node.substr(1, node.find(']') - 1);
        if (std::ranges::count(node, ':') == 1) node = node.substr(0, node.find(':'));
        return node;
    }
    return {};
}

}  // namespace

std::optional<std::array<std::uint8_t, 16>> TrustedProxies::AddressOf(std::string_view text) {
    // inet_pton needs a terminated string, which a view does not promise.
    const std::string address(text);
    std::array<std::uint8_t, 16> bytes{};
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        bytes[10] = bytes[11] = 0xFF;
        std::memcpy(bytes.data() + 12, &v4, 4);
        return bytes;
    }
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1) return bytes;
    return std::nullopt;
}

std::optional<TrustedProxies> TrustedProxies::Parse(const std::vector<std::string>& ranges, std::string& error) {
    TrustedProxies proxies;
    for (const std::string& text : ranges) {
        const std::size_t slash = text.find('/');
        const std::optional<std::array<std::uint8_t, 16>> address = AddressOf(std::string_view(text).substr(0, slash));
        const bool v4 = text.find(':') == std::string::npos;
        // Without a slash the full width stands, so the range is that one address.
        int bits = v4 ? 32 : 128;
        if (slash != std::string::npos) {
            const char* begin = text.data() + slash + 1;
            const char* end = text.data() + text.size();
            const auto [stop, failed] = std::from_chars(begin, end, bits);
            // The whole rest of the text must be a number: "/8x" stops early and "/" has no
            // digits, so both are refused.
            if (failed != std::errc{} || stop != end || begin == end || bits < 0 || bits > (v4 ? 32 : 128)) {
                error = "trusted proxy " + text + " has an unusable prefix length";
                return std::nullopt;
            }
        }
        if (!address) {
            error = "trusted proxy " + text + " is not an address or address range";
            return std::nullopt;
        }
        proxies.ranges_.push_back({*address, v4 ? bits + 96 : bits});
    }
    return proxies;
}

bool TrustedProxies::Contains(const Range& range, const std::array<std::uint8_t, 16>& address) {
    for (int bit = 0; bit < range.prefixBits; ++bit) {
        // Bits count from the most significant end: bit 10 is in byte 1 under mask 0x20. A prefix
        // of 0 skips the loop and matches every address.
        const int mask = 0x80 >> (bit % 8);
        if ((range.address[bit / 8] & mask) != (address[bit / 8] & mask)) return false;
    }
    return true;
}

bool TrustedProxies::Trusts(std::string_view text) const {
    const std::optional<std::array<std::uint8_t, 16>> address = AddressOf(text);
    return address && std::ranges::any_of(ranges_, [&](const Range& range) { return Contains(range, *address); });
}

std::string TrustedProxies::ClientOf(const std::string& peer, std::string_view forwarded,
                                     std::string_view forwardedFor) const {
    if (!Trusts(peer)) return peer;
    std::vector<std::string_view> chain;
    if (!forwardedFor.empty()) {
        chain = CommaItems(forwardedFor);
    } else {
        for (const std::string_view element : CommaItems(forwarded)) chain.push_back(ForwardedNode(element));
    }
    std::string client = peer;
    for (auto hop = chain.rbegin(); hop != chain.rend(); ++hop) {
        // A hop that is no address (a token, "unknown", garbage) ends what can be believed.
        if (!AddressOf(*hop)) break;
        client = std::string(*hop);
        if (!Trusts(client)) break;
    }
    return client;
}

}  // namespace qv::web
