#pragma once

#include <optional>
#include <string>

#include "web/HttpReply.h"
#include "web/HttpRequest.h"
#include "web/social/SocialClock.h"
#include "web/social/SocialStore.h"

namespace qv::web {

// Browser sessions behind the cookie `qv_session` (HttpOnly, SameSite=Lax), kept in the store by the cookie's
// hash. A visitor gets a session before logging in, so the login and sign-up forms carry a CSRF token too;
// logging in starts a new session, so a cookie planted before login is worth nothing after it.
class BrowserSessions {
public:
    static constexpr const char* kCookie = "qv_session";
    static constexpr std::int64_t kLifetimeSeconds = 14 * 24 * 3600;

    BrowserSessions(SocialStore& store, SocialClock clock, bool secureCookies)
        : store_(store), clock_(std::move(clock)), secure_(secureCookies) {}

    std::optional<Session> Current(const HttpRequest& request) const;
    // The current session, or a new visitor's session whose cookie the reply sets.
    Session CurrentOrNew(const HttpRequest& request, HttpReply& reply);
    // Ends the current session and starts one for `userId`.
    Session LogIn(const HttpRequest& request, HttpReply& reply, const std::string& userId);
    void LogOut(const HttpRequest& request, HttpReply& reply);

    // Whether a form's "csrf" field is the session's token.
    static bool CsrfHolds(const Session& session, std::optional<std::string_view> sent);

private:
    static std::optional<std::string> CookieOf(const HttpRequest& request);
    Session Start(HttpReply& reply, const std::string& userId);
    void SetCookie(HttpReply& reply, const std::string& value, std::int64_t maxAge) const;

    SocialStore& store_;
    const SocialClock clock_;
    const bool secure_;
};

}  // namespace qv::web
