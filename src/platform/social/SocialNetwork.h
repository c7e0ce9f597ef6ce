#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/image/Image.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequests.h"
#include "platform/social/LoopbackRedirect.h"
#include "platform/social/Pkce.h"

namespace qv {

// What a social-network call hands back: an error text, or the reply as raw text, decoded as a JSON object
// (the result dictionary) and, for a picture, decoded as an image.
struct SocialResult {
    std::string error;
    std::string rawResult;
    nlohmann::json resultDictionary = nlohmann::json::object();
    std::shared_ptr<const Image> texture;

    bool Ok() const { return error.empty(); }
};
using SocialCallback = std::function<void(const SocialResult&)>;

enum class GraphMethod { get, post };

// Where the provider is and who the game is to it.
struct SocialSettings {
    // The provider's base address, ending in "/"; empty: no provider, every call fails.
    std::string providerUrl;
    std::string clientId = "quorvex";
    // A headless run logs in as this account through the token endpoint's password grant, with no browser.
    std::string testAccount;
    std::string testPassword;
};

// The social network's SDK: login in the system browser (OAuth 2.0 authorization code with PKCE and a loopback
// redirect), the graph, link sharing and app requests. Callbacks come from Poll, on the main thread, in a later
// frame than the call. Tokens live in memory and the refresh token in the player's store; none is ever logged.
class SocialNetwork {
public:
    static constexpr std::string_view kRefreshTokenKey = "SocialRefreshToken";
    static constexpr std::string_view kUserIdKey = "SocialUserId";
    static constexpr std::size_t kMaxReplyBytes = 256u << 10;
    static constexpr std::size_t kMaxPictureBytes = 1u << 20;
    static constexpr std::size_t kMaxVideoBytes = 64u << 20;

    using BrowserOpener = std::function<bool(const std::string& url)>;

    SocialNetwork();
    ~SocialNetwork();

    // The program's one instance.
    static SocialNetwork& Current();

    void Configure(SocialSettings settings);
    // What opens the authorization and dialog pages: the desktop's browser unless replaced.
    void SetBrowserOpener(BrowserOpener opener) { openBrowser_ = std::move(opener); }

    bool IsInitialized() const { return initialized_; }
    // Resumes the stored session (a refresh of its token) and then calls onInitComplete.
    void Init(std::function<void()> onInitComplete);
    // The application came to the front: a session whose access token is gone is resumed.
    void ActivateApp();

    bool IsLoggedIn() const { return !accessToken_.empty(); }
    const std::string& UserId() const { return userId_; }
    // The graph's base address, ending in "/": picture addresses start with it.
    std::string GraphUrl() const;

    // Opens the authorization page for these permissions; the result's dictionary holds "user_id" and
    // "granted" on success. A login already under way is cancelled.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback callback);
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, SocialCallback callback);
    // Forgets the session, its stored refresh token too.
    void LogOut();

    // A graph path such as "/me?fields=first_name"; a wrong or expired token is refreshed (or the test
    // account logged in again) and the call made once more.
    void API(std::string_view path, GraphMethod method, SocialCallback callback, const WebForm& form = {});
    // Publishes a share page and opens it in the browser; the dictionary holds "id" and "url".
    void ShareLink(std::string_view contentUrl, std::string_view title, std::string_view description,
                   std::string_view photoUrl, SocialCallback callback);
    // The invitation page, where the player picks friends; the raw result is the JSON the page redirected
    // with ({"request": ..., "to": "id,id"}), or an error when the page was left without sending.
    void AppRequest(std::string_view message, int maxRecipients, std::string_view data, std::string_view title,
                    SocialCallback callback);

    // Uploads a video file (video/webm or video/mp4); the dictionary holds "id" and "url", its page.
    void UploadVideo(std::string bytes, std::string_view mimeType, std::string_view title, std::string_view score,
                     SocialCallback callback);

    // Advances transfers and browser round trips and delivers their callbacks.
    void Poll();

private:
    struct Pending;
    struct BrowserTrip;

    void Login(const std::vector<std::string>& permissions, SocialCallback callback);
    void StartBrowserLogin(const std::vector<std::string>& permissions, SocialCallback callback);
    void FinishBrowserLogin(BrowserTrip& trip, const QueryFields& fields);
    void FinishAppRequest(BrowserTrip& trip, const QueryFields& fields);
    // Posts a grant to the token endpoint; done learns the error text, empty when the session is now open.
    void RequestToken(const WebForm& grant, std::function<void(const std::string& error)> done);
    bool TakeTokens(const std::string& reply);
    void RequestPasswordToken(std::function<void(const std::string& error)> done);
    void RequestRefreshedToken(std::function<void(const std::string& error)> done);
    void Authorized(const std::function<void(std::shared_ptr<WebRequest>&)>& send,
                    const std::function<void(WebRequest&)>& done,
                    bool retried = false);
    void Track(std::shared_ptr<WebRequest> request, std::function<void(WebRequest&)> done);
    WebRequestOptions BearerOptions(std::size_t maxBytes) const;
    std::string ProviderUrl(std::string_view path) const;
    // A page address of the provider's reply, made absolute.
    std::string AbsoluteUrl(const std::string& pageUrl) const;
    static SocialResult ResultOf(const WebRequest& request, bool picture);
    void Fail(const SocialCallback& callback, std::string error);

    SocialSettings settings_;
    BrowserOpener openBrowser_;
    bool initialized_ = false;
    std::string accessToken_;
    std::string refreshToken_;
    std::string userId_;
    WebRequests requests_;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::unique_ptr<BrowserTrip> loginTrip_;
    std::unique_ptr<BrowserTrip> dialogTrip_;
    // Callbacks due in the next Poll, for calls that fail before any transfer.
    std::vector<std::function<void()>> due_;
};

}  // namespace qv
