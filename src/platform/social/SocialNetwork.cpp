/*
 * Runs logins, graph calls, link shares, app requests and video uploads against one configured
 * provider, with Poll driving all of it. Work waits in three places: HTTP transfers in pending_,
 * at most one login and one dialog page in the browser, and results that need no transfer in due_.
 * Calls that need a token go through Authorized, which renews a rejected one once; every grant
 * goes through RequestToken to TakeTokens, the one place that fills the access token. Configure
 * has to come before Init, and no callback arrives unless Poll is called.
 */
#include "platform/social/SocialNetwork.h"

#include <algorithm>
#include <chrono>

#include "platform/device/Log.h"
#include "platform/device/SystemBrowser.h"
#include "platform/store/Prefs.h"

namespace qv {

namespace {
// These paths carry no leading slash, because ProviderUrl appends them to a base address that
// already ends in one.
constexpr std::string_view kGraphPath = "graph/";
constexpr std::string_view kAuthorizePath = "oauth/authorize";
constexpr std::string_view kTokenPath = "oauth/token";
constexpr std::string_view kSharePath = "graph/me/shares";
constexpr std::string_view kAppRequestPath = "invite";
// A player who never finishes the page in the browser leaves the round trip to time out.
constexpr std::chrono::minutes kBrowserDeadline{10};
constexpr int kUnauthorized = 401;

std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    // The separator depends on the text so far, so {"email", "friends"} gives "email,friends" and
    // an empty list gives empty text.
    for (const std::string& item : items) joined += (joined.empty() ? "" : ",") + item;
    return joined;
}
}  // namespace

// A transfer under way and what to do with its reply. The request is shared because Authorized may
// hold on to it after this entry is gone.
struct SocialNetwork::Pending {
    std::shared_ptr<WebRequest> request;
    std::function<void(WebRequest&)> done;
};

// A page opened in the browser that comes back on the loopback listener with state.
struct SocialNetwork::BrowserTrip {
    LoopbackRedirect redirect;
    std::string state;
    // Filled for logins only; an app request exchanges no code and leaves it empty.
    Pkce pkce;
    // Kept so that the login's result can list them under "granted".
    std::vector<std::string> permissions;
    SocialCallback callback;
    std::chrono::steady_clock::time_point deadline;
};

SocialNetwork::SocialNetwork() : openBrowser_([](const std::string& url) { return SystemBrowser::Open(url); }) {}
// Defined here, where Pending and BrowserTrip are complete: the unique_ptr members cannot delete
// types the header only declares.
SocialNetwork::~SocialNetwork() = default;

SocialNetwork& SocialNetwork::Current() {
    static SocialNetwork network;
    return network;
}

void SocialNetwork::Configure(SocialSettings settings) {
    // An empty address stays empty, since the other methods read that as having no provider.
    if (!settings.providerUrl.empty() && !settings.providerUrl.ends_with('/')) settings.providerUrl += '/';
    settings_ = std::move(settings);
}

std::string SocialNetwork::ProviderUrl(std::string_view path) const {
    return settings_.providerUrl + std::string(path);
}
std::string SocialNetwork::AbsoluteUrl(const std::string& pageUrl) const {
    if (pageUrl.starts_with("http://") || pageUrl.starts_with("https://")) return pageUrl;
    // One leading slash is dropped because the base already ends in one: "/shares/7" and
    // "shares/7" give the same address.
    return ProviderUrl(std::string_view(pageUrl).substr(pageUrl.starts_with('/') ? 1 : 0));
}

std::string SocialNetwork::GraphUrl() const { return ProviderUrl(kGraphPath); }

void SocialNetwork::Init(std::function<void()> onInitComplete) {
    refreshToken_ = Prefs::GetString(kRefreshTokenKey);
    userId_ = Prefs::GetString(kUserIdKey);
    // Shared by both ways out of Init. A failed refresh is only logged: initialization still
    // completes, just without a session.
    const auto complete = [this, onInitComplete = std::move(onInitComplete)](const std::string& error) {
        if (!error.empty()) Log::Info("social: the stored session could not be resumed: " + error);
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    };
    // With nothing to resume, completion is queued, so onInitComplete runs from Poll here too and
    // not inside Init.
    if (refreshToken_.empty() || settings_.providerUrl.empty()) {
        due_.push_back([complete] { complete({}); });
        return;
    }
    RequestRefreshedToken(complete);
}

void SocialNetwork::ActivateApp() {
    // initialized_ stays false while the first Init's own refresh is running, which keeps this
    // from sending a second one beside it.
    if (!initialized_ || IsLoggedIn() || refreshToken_.empty()) return;
    RequestRefreshedToken([](const std::string& error) {
        if (!error.empty()) Log::Info("social: the session could not be resumed: " + error);
    });
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback callback) {
    Login(permissions, std::move(callback));
}

// The provider's approval already covers what the game publishes: a session in hand needs no second trip to
// the browser.
void SocialNetwork::LogInWithPublishPermissions(const std::vector<std::string>& permissions, SocialCallback callback) {
    if (!IsLoggedIn()) return Login(permissions, std::move(callback));
    // Queued so that the callback comes from Poll, as it does after a real login. "granted"
    // repeats the permissions asked for.
    due_.push_back([this, permissions, callback = std::move(callback)] {
        SocialResult result;
        result.resultDictionary = {{"user_id", userId_}, {"granted", Joined(permissions)}};
        if (callback) callback(result);
    });
}

void SocialNetwork::Login(const std::vector<std::string>& permissions, SocialCallback callback) {
    if (settings_.providerUrl.empty()) return Fail(callback, "no social provider is configured");
    // A configured test account selects the password grant; otherwise the login goes through the
    // browser.
    if (settings_.testAccount.empty()) return StartBrowserLogin(permissions, std::move(callback));
    RequestPasswordToken([this, permissions, callback = std::move(callback)](const std::string& error) {
        SocialResult result;
        result.error = error;
        if (error.empty()) result.resultDictionary = {{"user_id", userId_}, {"granted", Joined(permissions)}};
        callback(result);
    });
}

void SocialNetwork::StartBrowserLogin(const std::vector<std::string>& permissions, SocialCallback callback) {
    auto trip = std::make_unique<BrowserTrip>();
    std::string error;
    // Listening comes first because the redirect address sent to the provider contains the port
    // the system picked.
    if (!trip->redirect.Listen(error)) return Fail(callback, error);
    // 16 random bytes become 22 characters, which the redirect has to bring back unchanged.
    trip->state = Pkce::RandomText(16);
    trip->pkce = Pkce::Make();
    trip->permissions = permissions;
    // From here on the callback belongs to the trip, so later failures must report through
    // trip->callback; the parameter has been moved from.
    trip->callback = std::move(callback);
    trip->deadline = std::chrono::steady_clock::now() + kBrowserDeadline;
    WebForm query;
    query.AddField("response_type", "code");
    query.AddField("client_id", settings_.clientId);
    query.AddField("redirect_uri", trip->redirect.RedirectUri());
    query.AddField("scope", Joined(permissions));
    query.AddField("state", trip->state);
    // Only the challenge goes through the browser. The verifier stays in the trip until
    // FinishBrowserLogin posts it to the token endpoint.
    query.AddField("code_challenge", trip->pkce.challenge);
    query.AddField("code_challenge_method", "S256");
    if (!openBrowser_(ProviderUrl(kAuthorizePath) + "?" + query.Encoded()))
        return Fail(trip->callback, "the browser could not be opened");
    // The earlier login is cancelled only once the new page has opened, so a browser that fails to
    // start leaves that login waiting undisturbed.
    if (loginTrip_) Fail(loginTrip_->callback, "cancelled by a new login");
    loginTrip_ = std::move(trip);
}

void SocialNetwork::FinishBrowserLogin(BrowserTrip& trip, const QueryFields& fields) {
    // A missing field reads as empty text. A redirect without a state therefore fails the check
    // below, as trip.state is never empty.
    const auto field = [&fields](std::string_view name) {
        const auto found = fields.find(name);
        return found != fields.end() ? found->second : std::string();
    };
    // A redirect that does not carry our state was not started by this login: its code is never exchanged.
    if (field("state") != trip.state) return Fail(trip.callback, "login refused: the redirect's state does not match");
    if (!field("error").empty()) return Fail(trip.callback, "login refused by the provider: " + field("error"));
    if (field("code").empty()) return Fail(trip.callback, "login refused: the redirect carries no code");
    WebForm grant;
    grant.AddField("grant_type", "authorization_code");
    grant.AddField("code", field("code"));
    // OAuth requires the same redirect address here as in the authorization request, so it is
    // taken from the same trip.
    grant.AddField("redirect_uri", trip.redirect.RedirectUri());
    grant.AddField("client_id", settings_.clientId);
    grant.AddField("code_verifier", trip.pkce.verifier);
    // Permissions and callback are copied because Poll destroys the trip right after this method
    // returns, long before the token reply arrives.
    RequestToken(grant, [this, permissions = trip.permissions, callback = trip.callback](const std::string& error) {
        SocialResult result;
        result.error = error;
        if (error.empty()) result.resultDictionary = {{"user_id", userId_}, {"granted", Joined(permissions)}};
        callback(result);
    });
}

void SocialNetwork::RequestPasswordToken(std::function<void(const std::string& error)> done) {
    WebForm grant;
    grant.AddField("grant_type", "password");
    grant.AddField("username", settings_.testAccount);
    grant.AddField("password", settings_.testPassword);
    grant.AddField("client_id", settings_.clientId);
    RequestToken(grant, std::move(done));
}

void SocialNetwork::RequestRefreshedToken(std::function<void(const std::string& error)> done) {
    WebForm grant;
    grant.AddField("grant_type", "refresh_token");
    grant.AddField("refresh_token", refreshToken_);
    grant.AddField("client_id", settings_.clientId);
    RequestToken(grant, std::move(done));
}

// The common end of the password, refresh and authorization code grants. done runs from a later
// Poll, after the tokens have been stored or the session dropped, so it may rely on IsLoggedIn.
void SocialNetwork::RequestToken(const WebForm& grant, std::function<void(const std::string& error)> done) {
    WebRequestOptions options;
    options.maxBodyBytes = kMaxReplyBytes;
    Track(requests_.Post(ProviderUrl(kTokenPath), grant, options), [this, done = std::move(done)](WebRequest& request) {
        if (request.Error().empty() && TakeTokens(request.Text())) return done({});
        // A refused grant ends the session; a transport failure leaves the stored refresh token for later.
        if (request.Status() >= 400 && request.Status() < 500) LogOut();
        done(request.Error().empty() ? "the token reply could not be read"
                                     : "token request failed: " + request.Error());
    });
}

// Returns false before touching any state when the reply is not a JSON object with a text access
// token. Parsing runs with exceptions off, so malformed text yields a value that is not an object.
bool SocialNetwork::TakeTokens(const std::string& reply) {
    const nlohmann::json tokens = nlohmann::json::parse(reply, nullptr, false);
    if (!tokens.is_object() || !tokens.contains("access_token") || !tokens["access_token"].is_string()) return false;
    accessToken_ = tokens["access_token"].get<std::string>();
    // A reply may leave out the refresh token; the one in hand then stays valid and is stored
    // again below.
    if (tokens.contains("refresh_token") && tokens["refresh_token"].is_string())
        refreshToken_ = tokens["refresh_token"].get<std::string>();
    if (tokens.contains("user_id")) {
        const nlohmann::json& id = tokens["user_id"];
        // An identifier sent as a number is kept as its JSON text, so 42 becomes "42".
        userId_ = id.is_string() ? id.get<std::string>() : id.dump();
    }
    // Only the refresh token and user id are written to the store. The access token stays in
    // memory, which is why Init has to refresh.
    Prefs::SetString(kRefreshTokenKey, refreshToken_);
    Prefs::SetString(kUserIdKey, userId_);
    Prefs::Flush();
    return true;
}

void SocialNetwork::LogOut() {
    accessToken_.clear();
    refreshToken_.clear();
    userId_.clear();
    Prefs::DeleteKey(kRefreshTokenKey);
    Prefs::DeleteKey(kUserIdKey);
    Prefs::Flush();
}

WebRequestOptions SocialNetwork::BearerOptions(std::size_t maxBytes) const {
    WebRequestOptions options;
    options.maxBodyBytes = maxBytes;
    // The token is read when the options are built, so a repeated call has to build them anew to
    // carry the renewed token.
    options.headers.push_back("Authorization: Bearer " + accessToken_);
    return options;
}

// Sends with the current token; a 401 gets one new token (refreshed, or the test account's) and one more try.
void SocialNetwork::Authorized(const std::function<void(std::shared_ptr<WebRequest>&)>& send,
                               const std::function<void(WebRequest&)>& done, bool retried) {
    std::shared_ptr<WebRequest> request;
    // send creates a new request on each try and hands it back through the reference.
    send(request);
    Track(request, [this, send, done, retried, request](WebRequest& reply) {
        // The second try is final: its reply goes to done even if it is another 401, so a token
        // that keeps being rejected cannot cause a loop.
        if (reply.Status() != kUnauthorized || retried) return done(reply);
        // Until a new token arrives IsLoggedIn is false, so calls made in between fail as not
        // logged in.
        accessToken_.clear();
        // This runs in a later Poll, when the Pending entry of the first try is gone. The captured
        // request keeps the 401 reply alive, and that reply is what done gets if no new token
        // could be had.
        const auto again = [this, send, done, request](const std::string& error) {
            if (!error.empty()) return done(*request);
            Authorized(send, done, true);
        };
        // The refresh token comes first, then the test account; with neither, the 401 itself is
        // the result.
        if (!refreshToken_.empty()) return RequestRefreshedToken(again);
        if (!settings_.testAccount.empty()) return RequestPasswordToken(again);
        done(reply);
    });
}

void SocialNetwork::API(std::string_view path, GraphMethod method, SocialCallback callback, const WebForm& form) {
    if (!IsLoggedIn()) return Fail(callback, "not logged in");
    // A leading slash is dropped because GraphUrl ends in one, so "/me" and "me" reach the same
    // address.
    const std::string url = GraphUrl() + std::string(path.starts_with('/') ? path.substr(1) : path);
    // The address decides how the reply is treated: one containing "/picture" gets the larger size
    // limit of 1 MiB and is decoded as an image instead of JSON.
    const bool picture = url.find("/picture") != std::string::npos;
    const std::size_t maxBytes = picture ? kMaxPictureBytes : kMaxReplyBytes;
    Authorized(
        [this, url, method, form, maxBytes](std::shared_ptr<WebRequest>& request) {
            // url, form and method are captured by value since this may run again after API has
            // returned. A get ignores the form.
            request = method == GraphMethod::get ? requests_.Get(url, BearerOptions(maxBytes))
                                                 : requests_.Post(url, form, BearerOptions(maxBytes));
        },
        [callback = std::move(callback), picture](WebRequest& reply) { callback(ResultOf(reply, picture)); });
}

void SocialNetwork::ShareLink(std::string_view contentUrl, std::string_view title, std::string_view description,
                              std::string_view photoUrl, SocialCallback callback) {
    if (!IsLoggedIn()) return Fail(callback, "not logged in");
    WebForm form;
    form.AddField("link", contentUrl);
    form.AddField("title", title);
    form.AddField("description", description);
    form.AddField("picture", photoUrl);
    Authorized(
        [this, form](std::shared_ptr<WebRequest>& request) {
            request = requests_.Post(ProviderUrl(kSharePath), form, BearerOptions(kMaxReplyBytes));
        },
        [this, callback = std::move(callback)](WebRequest& reply) {
            SocialResult result = ResultOf(reply, false);
            // Always a JSON object, even when the reply was not one, so the lookup below is valid;
            // without a text "url" no page is opened.
            const nlohmann::json& page = result.resultDictionary;
            if (result.Ok() && page.contains("url") && page["url"].is_string()) openBrowser_(AbsoluteUrl(page["url"]));
            callback(result);
        });
}

void SocialNetwork::AppRequest(std::string_view message, int maxRecipients, std::string_view data,
                               std::string_view title, SocialCallback callback) {
    // Needs a provider but no session: the page opens in the browser and no access token is sent.
    if (settings_.providerUrl.empty()) return Fail(callback, "no social provider is configured");
    auto trip = std::make_unique<BrowserTrip>();
    std::string error;
    if (!trip->redirect.Listen(error)) return Fail(callback, error);
    trip->state = Pkce::RandomText(16);
    trip->callback = std::move(callback);
    trip->deadline = std::chrono::steady_clock::now() + kBrowserDeadline;
    WebForm query;
    query.AddField("message", message);
    query.AddField("title", title);
    query.AddField("max_recipients", std::to_string(maxRecipients));
    query.AddField("data", data);
    query.AddField("redirect_uri", trip->redirect.RedirectUri());
    query.AddField("state", trip->state);
    if (!openBrowser_(ProviderUrl(kAppRequestPath) + "?" + query.Encoded()))
        return Fail(trip->callback, "the browser could not be opened");
    // Dialogs have their own slot, so a login and an app request can wait side by side; only a
    // second app request replaces the first, and only once its page is open.
    if (dialogTrip_) Fail(dialogTrip_->callback, "cancelled by a new request");
    dialogTrip_ = std::move(trip);
}

void SocialNetwork::FinishAppRequest(BrowserTrip& trip, const QueryFields& fields) {
    const auto found = fields.find("state");
    if (found == fields.end() || found->second != trip.state)
        return Fail(trip.callback, "app request refused: the redirect's state does not match");
    SocialResult result;
    nlohmann::json raw = nlohmann::json::object();
    for (const auto& [name, value] : fields) {
        // The state served only to match the redirect to this trip, so it is left out of the
        // result. The other fields become JSON text, numbers included.
        if (name != "state") raw[name] = value;
    }
    // An error field marks the result as failed, but the redirect's fields are still passed on
    // below.
    if (raw.contains("error")) result.error = "app request not sent: " + raw["error"].get<std::string>();
    result.rawResult = raw.dump();
    result.resultDictionary = raw;
    trip.callback(result);
}

void SocialNetwork::UploadVideo(std::string bytes, std::string_view mimeType, std::string_view title,
                                std::string_view score, SocialCallback callback) {
    if (!IsLoggedIn()) return Fail(callback, "not logged in");
    // Exactly 64 MiB still passes; one byte more is refused before anything is sent.
    if (bytes.size() > kMaxVideoBytes) return Fail(callback, "the video is larger than the provider takes");
    WebForm query;
    query.AddField("title", title);
    query.AddField("score", score);
    // The title and score travel in the address because the request's body is the video itself.
    const std::string url = GraphUrl() + "me/videos?" + query.Encoded();
    // Shared, because the send function is copied along the way and may run twice; each copy would
    // otherwise duplicate up to 64 MiB.
    auto body = std::make_shared<const std::string>(std::move(bytes));
    // Copied out of the view, since the caller's text may be gone by the time a retry sends it.
    const std::string type(mimeType);
    Authorized(
        [this, url, body, type](std::shared_ptr<WebRequest>& request) {
            WebRequestOptions options = BearerOptions(kMaxReplyBytes);
            // A video needs far longer than a graph call, so the whole transfer gets five minutes.
            options.totalTimeout = std::chrono::minutes(5);
            request = requests_.PostBody(url, *body, type, options);
        },
        [callback = std::move(callback)](WebRequest& reply) { callback(ResultOf(reply, false)); });
}

void SocialNetwork::Track(std::shared_ptr<WebRequest> request, std::function<void(WebRequest&)> done) {
    pending_.push_back(std::make_unique<Pending>(Pending{std::move(request), std::move(done)}));
}

void SocialNetwork::Fail(const SocialCallback& callback, std::string error) {
    Log::Info("social: " + error);
    // Queued instead of called, so a caller never gets its callback before its own call returns. A
    // failure raised by Poll's browser step is delivered at the end of that same Poll. An empty
    // callback is allowed here.
    due_.push_back([callback, error = std::move(error)] {
        SocialResult result;
        result.error = error;
        if (callback) callback(result);
    });
}

SocialResult SocialNetwork::ResultOf(const WebRequest& request, bool picture) {
    SocialResult result;
    result.error = request.Error();
    // The raw text is set before the error check, so a failed call still hands over whatever body
    // came back.
    result.rawResult = request.Text();
    if (!result.Ok()) return result;
    if (picture) {
        DecodedImage decoded = request.DecodeImage();
        if (decoded.Ok()) result.texture = std::make_shared<const Image>(std::move(decoded.image));
        else result.error = "picture could not be decoded: " + decoded.error;
        return result;
    }
    const nlohmann::json reply = nlohmann::json::parse(result.rawResult, nullptr, false);
    // A reply that is not a JSON object, such as "[1,2]", is no error: the dictionary stays empty
    // and the text is found in rawResult only.
    if (reply.is_object()) result.resultDictionary = reply;
    return result;
}

void SocialNetwork::Poll() {
    requests_.Poll();
    std::vector<std::unique_ptr<Pending>> finished;
    // Finished entries leave pending_ before any callback runs, because a callback may start a new
    // request, and adding to the vector while it is being walked would break the iteration.
    std::erase_if(pending_, [&finished](std::unique_ptr<Pending>& pending) {
        if (!pending->request->IsDone()) return false;
        finished.push_back(std::move(pending));
        return true;
    });
    for (const auto& pending : finished) pending->done(*pending->request);
    for (auto& trip : {&loginTrip_, &dialogTrip_}) {
        if (!*trip) continue;
        const std::optional<QueryFields> fields = (*trip)->redirect.Poll();
        // The redirect is checked before the clock, so one that arrives in the very Poll that
        // passes the deadline still counts.
        if (!fields && std::chrono::steady_clock::now() < (*trip)->deadline) continue;
        // The slot is emptied before the callback runs, so a callback may start a new trip without
        // cancelling this one or having its own overwritten. The ended trip and its listener are
        // destroyed at the end of this pass.
        const std::unique_ptr<BrowserTrip> ended = std::move(*trip);
        if (!fields) Fail(ended->callback, "the browser page was not finished in time");
        else if (trip == &loginTrip_) FinishBrowserLogin(*ended, *fields);
        else FinishAppRequest(*ended, *fields);
    }
    // The list is taken out before it is run: a callback that queues another adds it to the fresh
    // due_, which waits for the next Poll. This also keeps a callback that fails and retries at
    // once from looping here forever.
    std::vector<std::function<void()>> due = std::move(due_);
    due_.clear();
    for (const auto& call : due) call();
}

}  // namespace qv
