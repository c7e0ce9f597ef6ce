/*
 * Builds URL query strings by escaping each name and value byte by byte before joining them, so a
 * '&' or '=' inside a value cannot be taken for a separator.
 */
#include "web/social/UrlText.h"

#include <cstdint>

namespace qv::web {
namespace {

bool Unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string UrlText::Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (Unreserved(c)) {
            encoded.push_back(c);
        } else {
            // char may be signed, and a negative value shifted right would index outside kHex.
            // Byte 0xC3 gives "%C3".
            const auto byte = static_cast<std::uint8_t>(c);
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0x0F]);
        }
    }
    return encoded;
}

std::string UrlText::Query(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string query;
    for (const auto& [name, value] : fields) {
        // The '=' makes the string non-empty after the first field, even one with an empty name.
        if (!query.empty()) query.push_back('&');
        query += Encode(name) + '=' + Encode(value);
    }
    return query;
}

}  // namespace qv::web
