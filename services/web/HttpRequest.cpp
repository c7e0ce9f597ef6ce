/*
 * Looks up request fields by name and derives the body's media type. Lookups return views into the
 * request, so they last only as long as its strings.
 */
#include "web/HttpRequest.h"

#include <cctype>

namespace qv::web {
namespace {

// The cast is needed because std::tolower is undefined for negative values other than EOF, which a
// signed char can hold.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::optional<std::string_view> HttpRequest::Header(std::string_view name) const {
    for (const auto& [field, value] : headers) {
        if (EqualsNoCase(field, name)) return value;
    }
    return std::nullopt;
}

std::optional<std::string_view> HttpRequest::Query(std::string_view name) const {
    for (const auto& [field, value] : query) {
        // Unlike header names, query names must match in case.
        if (field == name) return value;
    }
    return std::nullopt;
}

std::string HttpRequest::MediaType() const {
    const std::string_view type = Header("Content-Type").value_or("");
    // "Text/XML ; charset=x" becomes "text/xml"; without a ";" the whole value is kept, and
    // without the header the result is empty.
    std::string media(Trimmed(type.substr(0, type.find(';'))));
    for (char& c : media) c = Lower(c);
    return media;
}

}  // namespace qv::web
