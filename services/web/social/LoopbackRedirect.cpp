/*
 * Checks that a redirect address leads to the loopback host, and adds reply fields to such an
 * address. Accepts strips the host, then the port, and checks what is left; With does no checking,
 * so call Accepts first.
 */
#include "web/social/LoopbackRedirect.h"

#include "web/social/UrlText.h"

namespace qv::web {
namespace {

bool Digits(std::string_view text) {
    if (text.empty() || text.size() > 5) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const int port = std::stoi(std::string(text));
    return port >= 1 && port <= 65535;
}

// Printable ASCII but what would end the address in a page or header, or start a fragment.
bool SafeInPath(char c) { return c > ' ' && c < '\x7F' && c != '"' && c != '<' && c != '>' && c != '#' && c != '\\'; }

}  // namespace

bool LoopbackRedirect::Accepts(std::string_view uri) {
    if (uri.size() > kMaxBytes) return false;
    std::string_view rest;
    for (const std::string_view host : {"http://127.0.0.1", "http://[::1]"}) {
        if (uri.starts_with(host)) rest = uri.substr(host.size());
    }
    if (rest.data() == nullptr) return false;
    if (rest.starts_with(':')) {
        const std::size_t end = rest.find_first_of("/?");
        if (!Digits(rest.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1))) return false;
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    }
    // Refuses longer hosts such as "127.0.0.1.example".
    if (!rest.empty() && rest.front() != '/' && rest.front() != '?') return false;
    for (const char c : rest) {
        if (!SafeInPath(c)) return false;
    }
    return true;
}

std::string LoopbackRedirect::With(std::string_view uri,
                                   const std::vector<std::pair<std::string, std::string>>& fields) {
    const char separator = uri.find('?') == std::string_view::npos ? '?' : '&';
    return std::string(uri) + separator + UrlText::Query(fields);
}

}  // namespace qv::web
