/*
 * Ties a browser to a stored session through a random cookie. The store is given only the cookie's
 * hash, so every lookup or deletion hashes the cookie first. Start is the one place that creates
 * sessions, anonymous or logged in, each with its own CSRF token.
 */
#include "web/social/BrowserSessions.h"

#include "web/social/Secrets.h"

namespace qv::web {

// The first match wins. The prefix includes the equals sign, so a cookie whose longer name merely
// begins the same way is skipped.
std::optional<std::string> BrowserSessions::CookieOf(const HttpRequest& request) {
    const std::string prefix = std::string(kCookie) + "=";
    for (const auto& [name, value] : request.headers) {
        if (!EqualsNoCase(name, "Cookie")) continue;
        std::string_view rest = value;
        while (!rest.empty()) {
            const std::size_t end = rest.find(';');
            std::string_view pair = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
            while (pair.starts_with(' ')) pair.remove_prefix(1);
            if (pair.starts_with(prefix)) return std::string(pair.substr(prefix.size()));
        }
    }
    return std::nullopt;
}

std::optional<Session> BrowserSessions::Current(const HttpRequest& request) const {
    const std::optional<std::string> cookie = CookieOf(request);
    // An overlong cookie counts as no session and is not hashed.
    if (!cookie || cookie->size() > 64) return std::nullopt;
    return store_.FindSession(Secrets::Hash(*cookie), clock_());
}

Session BrowserSessions::CurrentOrNew(const HttpRequest& request, HttpReply& reply) {
    if (std::optional<Session> session = Current(request)) return *session;
    return Start(reply, "");
}

Session BrowserSessions::LogIn(const HttpRequest& request, HttpReply& reply, const std::string& userId) {
    // The old session is dropped and a new cookie drawn, so a cookie from before the login never
    // carries the account. Forms opened earlier hold the old token and are refused.
    if (const std::optional<std::string> cookie = CookieOf(request)) store_.DeleteSession(Secrets::Hash(*cookie));
    return Start(reply, userId);
}

void BrowserSessions::LogOut(const HttpRequest& request, HttpReply& reply) {
    if (const std::optional<std::string> cookie = CookieOf(request)) store_.DeleteSession(Secrets::Hash(*cookie));
    // A Max-Age of 0 makes the browser discard the cookie.
    SetCookie(reply, "", 0);
}

bool BrowserSessions::CsrfHolds(const Session& session, std::optional<std::string_view> sent) {
    // A session with an empty token matches nothing, not even an empty field.
    return sent && !session.csrf.empty() && Secrets::Equal(*sent, session.csrf);
}

Session BrowserSessions::Start(HttpReply& reply, const std::string& userId) {
    const std::string cookie = Secrets::Token();
    const std::int64_t now = clock_();
    Session session{.userId = userId, .csrf = Secrets::Token(), .expiresAt = now + kLifetimeSeconds};
    store_.CreateSession(Secrets::Hash(cookie), session, now);
    SetCookie(reply, cookie, kLifetimeSeconds);
    return session;
}

void BrowserSessions::SetCookie(HttpReply& reply, const std::string& value, std::int64_t maxAge) const {
    reply.AddHeader("Set-Cookie", std::string(kCookie) + "=" + value + "; Path=/; Max-Age=" + std::to_string(maxAge) +
                                      "; HttpOnly; SameSite=Lax" + (secure_ ? "; Secure" : ""));
}

}  // namespace qv::web
