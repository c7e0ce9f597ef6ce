/*
 * Serves the browser and token steps of the sign-in. Authorize checks the request and shows either
 * the login page or a consent form; the form posts the same fields to Approve, which stores a
 * short-lived code under its hash and redirects with the code itself. Token then picks a grant,
 * and a successful code, refresh or password grant ends in TokenIssuer::Issue with a user and a
 * family. For a code the family is the code's hash, so CodeGrant can withdraw the tokens when that
 * code turns up again.
 */
#include "web/social/OAuthEndpoints.h"

#include "web/social/AccountPages.h"
#include "web/social/HtmlPage.h"
#include "web/social/JsonReply.h"
#include "web/social/LoopbackRedirect.h"
#include "web/social/Pkce.h"
#include "web/social/Secrets.h"
#include "web/social/UrlText.h"

namespace qv::web {
namespace {

constexpr std::size_t kMaxStateBytes = 512;
constexpr std::size_t kMaxScopeBytes = 256;

// A missing field and an empty one both come back as an empty string, so one check covers both.
std::string FieldOf(const FormBody& form, std::string_view name) { return std::string(form.Field(name).value_or("")); }

}  // namespace

std::vector<Route> OAuthEndpoints::Routes() {
    return {
        {.method = "GET",
         .path = "/oauth/authorize",
         .handler = [this](const HttpRequest& request, HttpReply& reply) { Authorize(request, reply); }},
        {.method = "POST",
         .path = "/oauth/authorize",
         .handler = [this](const HttpRequest& request, HttpReply& reply) { Approve(request, reply); }},
        {.method = "POST",
         .path = "/oauth/token",
         .handler = [this](const HttpRequest& request, HttpReply& reply) { Token(request, reply); }},
    };
}

OAuthEndpoints::Request OAuthEndpoints::Read(const Lookup& field) {
    const auto text = [&](std::string_view name) { return std::string(field(name).value_or("")); };
    // The values fill Request by position, and as its members are all strings, a changed order
    // here or in the struct would still compile and mix them up. Missing fields become empty
    // strings; an empty response_type, for instance, ends as unsupported_response_type in Valid.
    return {text("client_id"),      text("redirect_uri"),          text("state"), text("response_type"),
            text("code_challenge"), text("code_challenge_method"), text("scope")};
}

bool OAuthEndpoints::Valid(const Request& request, HttpReply& reply) {
    // This comes first because the errors below are sent to redirectUri; until that is accepted,
    // the reply has to stay a page of our own.
    if (request.clientId != kClientId || !LoopbackRedirect::Accepts(request.redirectUri)) {
        ShowMessage(reply, 400, "This sign-in request is not valid",
                    "The program that opened this page asked to be sent somewhere other than back to itself on "
                    "this computer, or is not one this service knows.");
        return false;
    }
    std::string error;
    // The response type is judged before the rest, so a request wrong in both ways reports
    // unsupported_response_type. A state of 512 bytes passes, one of 513 is invalid_request.
    if (request.responseType != "code") {
        error = "unsupported_response_type";
    } else if (request.challengeMethod != "S256" || !Pkce::ValidChallenge(request.challenge) ||
               request.state.size() > kMaxStateBytes || request.scope.size() > kMaxScopeBytes) {
        error = "invalid_request";
    }
    if (error.empty()) return true;
    // The state goes back with an error too, so the game can match the answer to its request.
    SeeOther(reply, LoopbackRedirect::With(request.redirectUri, {{"error", error}, {"state", request.state}}));
    return false;
}

void OAuthEndpoints::Authorize(const HttpRequest& http, HttpReply& reply) {
    const Request request = Read([&](std::string_view name) { return http.Query(name); });
    if (!Valid(request, reply)) return;
    // The login page and the consent form are both built from a session, so a visitor without one
    // gets it here. An empty userId means nobody is logged in yet.
    const Session session = context_.sessions.CurrentOrNew(http, reply);
    if (session.userId.empty()) {
        // The checked request is rebuilt as a local path, so that after login the browser can come
        // back to Authorize with the same seven fields. One left out here would be lost on the
        // way.
        const std::string here =
            "/oauth/authorize?" + UrlText::Query({{"response_type", request.responseType},
                                                  {"client_id", request.clientId},
                                                  {"redirect_uri", request.redirectUri},
                                                  {"state", request.state},
                                                  {"code_challenge", request.challenge},
                                                  {"code_challenge_method", request.challengeMethod},
                                                  {"scope", request.scope}});
        return AccountPages::ShowLogin(reply, session, here);
    }
    const std::optional<Account> account = context_.store.FindAccount(session.userId);
    if (!account) return ShowMessage(reply, 404, "No such account", "This account no longer exists.");
    std::string hidden = HtmlPage::Hidden("csrf", session.csrf);
    // These names have to be the ones Read looks up: Authorize stores nothing about the request,
    // and Approve rebuilds it from this form alone.
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"response_type", request.responseType},
                                                          {"client_id", request.clientId},
                                                          {"redirect_uri", request.redirectUri},
                                                          {"state", request.state},
                                                          {"code_challenge", request.challenge},
                                                          {"code_challenge_method", request.challengeMethod},
                                                          {"scope", request.scope}}) {
        hidden += HtmlPage::Hidden(name, value);
    }
    HtmlPage("Allow Quorvex")
        .Add("<h1>Let the Quorvex game use your account?</h1><p>Logged in as <b>" + HtmlPage::Escape(account->name) +
             "</b> (" + HtmlPage::Escape(account->username) +
             ").</p><p>The game will see your first name, avatar and friends, keep your best score, and post shares "
             "and invitations you ask it to.</p><form method=\"post\" action=\"/oauth/authorize\">" +
             hidden +
             "<button name=\"decision\" value=\"allow\">Allow</button> "
             "<button class=\"quiet\" name=\"decision\" value=\"deny\">Cancel</button></form>")
        .Send(reply);
}

void OAuthEndpoints::Approve(const HttpRequest& http, HttpReply& reply) {
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(http.body, error);
    if (!form) return ShowMessage(reply, 400, "This sign-in request is not valid", "The form could not be read.");
    const Request request = Read([&](std::string_view name) { return form->Field(name); });
    // The fields now come from the posted form and may differ from those Authorize checked, so
    // they are checked again before redirectUri is used.
    if (!Valid(request, reply)) return;
    const std::optional<Session> session = context_.sessions.Current(http);
    // This stands before the decision, so even a Cancel from an expired session gets the 403 page
    // and not a redirect.
    if (!session || session->userId.empty() || !BrowserSessions::CsrfHolds(*session, form->Field("csrf"))) {
        return ShowMessage(reply, 403, "Not approved",
                           "The form had expired; please go back to the game and try again.");
    }
    // Anything but "allow" counts as a refusal, a missing decision included.
    if (form->Field("decision") != "allow") {
        return SeeOther(
            reply, LoopbackRedirect::With(request.redirectUri, {{"error", "access_denied"}, {"state", request.state}}));
    }
    const std::string code = Secrets::Token();
    const std::int64_t now = context_.clock();
    // The store gets the hash, while the code itself leaves in the redirect. The redirect URI and
    // challenge are kept for CodeGrant to compare. With a clock of 1000 the code gets expiresAt
    // 1060: it is still taken at 1059 and refused at 1060.
    context_.store.CreateCode(Secrets::Hash(code),
                              {.userId = session->userId,
                               .redirectUri = request.redirectUri,
                               .challenge = request.challenge,
                               .expiresAt = now + kCodeSeconds},
                              now);
    SeeOther(reply, LoopbackRedirect::With(request.redirectUri, {{"code", code}, {"state", request.state}}));
}

void OAuthEndpoints::Token(const HttpRequest& request, HttpReply& reply) {
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(request.body, error);
    if (!form) return JsonReply::TokenError(reply, 400, "invalid_request", error);
    // No client secret is asked for, since a native program could not keep one; for codes, PKCE
    // does that work.
    if (form->Field("client_id") != kClientId) {
        return JsonReply::TokenError(reply, 401, "invalid_client", "unknown client_id");
    }
    const std::string_view grant = form->Field("grant_type").value_or("");
    if (grant == "authorization_code") return CodeGrant(*form, reply);
    if (grant == "refresh_token") return RefreshGrant(*form, reply);
    // With the setting off, a password grant falls through to the same answer as an unknown grant
    // type.
    if (grant == "password" && context_.settings.allowPasswordGrant) return PasswordGrant(*form, request, reply);
    JsonReply::TokenError(reply, 400, "unsupported_grant_type", "this grant type is not taken here");
}

void OAuthEndpoints::CodeGrant(const FormBody& form, HttpReply& reply) {
    const std::string code = FieldOf(form, "code");
    const std::string verifier = FieldOf(form, "code_verifier");
    if (code.empty() || code.size() > 128 || verifier.empty()) {
        return JsonReply::TokenError(reply, 400, "invalid_request", "code and code_verifier are required");
    }
    // The hash is both the key Approve stored the code under and the family of the tokens issued
    // for it, so a replay finds that family from the code alone.
    const std::string family = Secrets::Hash(code);
    // The code is taken before the expiry, redirect and verifier checks, so an exchange refused by
    // one of them has taken it all the same.
    const std::optional<TakenCode> taken = context_.store.TakeCode(family);
    if (!taken) return JsonReply::TokenError(reply, 400, "invalid_grant", "unknown code");
    // Replay is tested before expiry, so a code that comes back after its 60 seconds still
    // withdraws the family.
    if (taken->uses > 1) {
        // A code seen twice has leaked: whatever the first exchange got is withdrawn too (RFC 6749, 4.1.2).
        context_.store.RevokeFamily(family);
        return JsonReply::TokenError(reply, 400, "invalid_grant", "code already used");
    }
    if (taken->code.expiresAt <= context_.clock()) {
        return JsonReply::TokenError(reply, 400, "invalid_grant", "code expired");
    }
    // An absent redirect_uri is an empty optional and equals no stored string, so the field has to
    // be repeated exactly.
    if (form.Field("redirect_uri") != taken->code.redirectUri) {
        return JsonReply::TokenError(reply, 400, "invalid_grant", "redirect_uri differs from the authorization's");
    }
    // The challenge came through the browser but the verifier did not, so a match ties this caller
    // to the program that began the sign-in.
    if (!Pkce::Matches(verifier, taken->code.challenge)) {
        return JsonReply::TokenError(reply, 400, "invalid_grant", "code_verifier does not match");
    }
    JsonReply::Send(reply, tokens_.Issue(taken->code.userId, family));
}

void OAuthEndpoints::RefreshGrant(const FormBody& form, HttpReply& reply) {
    const std::string refresh = FieldOf(form, "refresh_token");
    if (refresh.empty() || refresh.size() > 128) {
        return JsonReply::TokenError(reply, 400, "invalid_request", "refresh_token is required");
    }
    const std::optional<RefreshedGrant> grant =
        context_.store.TakeRefreshToken(Secrets::Hash(refresh), context_.clock());
    if (!grant) return JsonReply::TokenError(reply, 400, "invalid_grant", "unknown or expired refresh_token");
    // The new tokens stay in the old family, so a replay of the original code withdraws them as
    // well.
    JsonReply::Send(reply, tokens_.Issue(grant->userId, grant->family));
}

void OAuthEndpoints::PasswordGrant(const FormBody& form, const HttpRequest& request, HttpReply& reply) {
    const Accounts::Checked checked =
        accounts_.Authenticate(FieldOf(form, "username"), FieldOf(form, "password"), request.peer);
    // Held is answered apart from a wrong password, so the caller can tell that waiting helps.
    if (checked.result == Accounts::Check::held) {
        return JsonReply::TokenError(reply, 429, "slow_down", "too many login attempts; wait a minute");
    }
    if (checked.result == Accounts::Check::wrong) {
        return JsonReply::TokenError(reply, 400, "invalid_grant", "username and password do not match");
    }
    // Past the two checks above the result must carry an account, as it is dereferenced untested.
    // No code stands behind this login, so a fresh random value is hashed into a family of its
    // own.
    JsonReply::Send(reply, tokens_.Issue(checked.account->id, Secrets::Hash(Secrets::Token())));
}

}  // namespace qv::web
