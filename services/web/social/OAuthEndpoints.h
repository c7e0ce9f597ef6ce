#pragma once

#include <optional>
#include <string>
#include <vector>

#include "web/FormBody.h"
#include "web/Router.h"
#include "web/social/Accounts.h"
#include "web/social/SocialContext.h"
#include "web/social/TokenIssuer.h"

namespace qv::web {

// OAuth 2.0 for the native game (RFC 6749 with PKCE, RFC 7636, and loopback redirects, RFC 8252): the
// authorization endpoint, where a person logs in and approves in the browser, and the token endpoint.
class OAuthEndpoints {
public:
    static constexpr const char* kClientId = "quorvex";
    static constexpr std::int64_t kCodeSeconds = 60;

    explicit OAuthEndpoints(SocialContext& context) : context_(context), accounts_(context), tokens_(context) {}

    std::vector<Route> Routes();

private:
    // The authorization request's fields, from the query (GET) or the approve form (POST).
    struct Request {
        std::string clientId;
        std::string redirectUri;
        std::string state;
        std::string responseType;
        std::string challenge;
        std::string challengeMethod;
        std::string scope;
    };
    using Lookup = std::function<std::optional<std::string_view>(std::string_view)>;
    static Request Read(const Lookup& field);
    // False with the reply written when the request cannot go on: an error page when the client or redirect is
    // not ours (never a redirect there), else a redirect back with the error.
    static bool Valid(const Request& request, HttpReply& reply);

    void Authorize(const HttpRequest& request, HttpReply& reply);
    void Approve(const HttpRequest& request, HttpReply& reply);
    void Token(const HttpRequest& request, HttpReply& reply);
    void CodeGrant(const FormBody& form, HttpReply& reply);
    void RefreshGrant(const FormBody& form, HttpReply& reply);
    void PasswordGrant(const FormBody& form, const HttpRequest& request, HttpReply& reply);

    SocialContext& context_;
    Accounts accounts_;
    TokenIssuer tokens_;
};

}  // namespace qv::web
