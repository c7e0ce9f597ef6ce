/*
 * Plays a whole browser login on one machine. The network opens an authorize URL, a fake browser
 * fetches the redirect with a code, Poll takes the code in, and a loopback provider trades it for
 * the tokens that graph calls then carry. The browser and the provider's handlers run beside the
 * polling test, so what the handlers share with it is atomic or kept under the mutex. Nothing
 * moves on without Poll, which is why the tests wait by polling. The query parser and the PKCE
 * sums are checked alone first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "platform/device/Log.h"
#include "platform/net/LoopbackServer.h"
#include "platform/social/LoopbackRedirect.h"
#include "platform/social/Pkce.h"
#include "platform/social/SocialNetwork.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// A field with a broken escape is dropped whole while its neighbours stay: %zz is not hexadecimal
// and %4 ends too early. A field without a name is dropped too, but one with an empty value is
// kept.
TEST(LoopbackRedirectTest, QueryFieldsAreUnescapedAndBrokenEscapesLeftOut) {
    const struct {
        const char* query;
        QueryFields fields;
    } cases[] = {
        {"code=a%2Fb&state=x+y", {{"code", "a/b"}, {"state", "x y"}}},
        {"to=1%2C2%2C3&request=7", {{"to", "1,2,3"}, {"request", "7"}}},
        {"bad=%zz&ok=1&trail=%4", {{"ok", "1"}}},
        {"=nameless&empty=", {{"empty", ""}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(LoopbackRedirect::ParseQuery(c.query), c.fields) << c.query;
}

TEST(PkceTest, ChallengeIsTheRfcExampleAndVerifiersDiffer) {
    // RFC 7636, appendix B.
    EXPECT_EQ(Pkce::ChallengeOf("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    const Pkce first = Pkce::Make();
    // 32 bytes in base64url without padding take 43 characters, which is also the shortest
    // verifier the RFC allows.
    EXPECT_EQ(first.verifier.size(), 43u);
    EXPECT_NE(first.verifier, Pkce::Make().verifier);
}

// Acts as the browser: fetches the redirect the provider's page would send, from a thread of its own, since
// the listener is only served by the game's Poll.
class FakeBrowser {
public:
    // The thread writes to members of this object, so it has to end before they go. Destroying a
    // thread that is still joinable would also end the program.
    ~FakeBrowser() {
        if (thread_.joinable()) thread_.join();
    }
    // Returns at once, leaving the caller free to poll. Call it once per browser: assigning over a
    // thread that has not been joined ends the program.
    void Visit(const std::string& url) {
        thread_ = std::thread([this, url] {
            const std::size_t pathStart = url.find('/', std::string_view("http://").size());
            httplib::Client client(url.substr(0, pathStart));
            const auto reply = client.Get(url.substr(pathStart));
            // -1 means that no reply came, while the initial 0 means that the visit is not over.
            status = reply ? reply->status : -1;
            if (reply) page = reply->body;
        });
    }
    std::atomic<int> status{0};
    std::string page;

private:
    std::thread thread_;
};

// Without a question mark find gives npos, and npos + 1 wraps to 0, so the whole text is then
// parsed as a query.
QueryFields QueryOf(const std::string& url) { return LoopbackRedirect::ParseQuery(url.substr(url.find('?') + 1)); }

// A provider whose token endpoint checks the verifier against the challenge it was shown and whose graph
// answers only the newest access token.
class SocialNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The session's refresh token is kept in Prefs, so a store in memory gives each test a
        // clean start and leaves no file.
        Prefs::Use(KeyValueStore::OpenInMemory());
        network.Configure({server.Url("/"), "quorvex", "", ""});
        // Takes the place of the system browser. It notes the URL and the challenge, then sends
        // the browser to the redirect address as if the player had agreed.
        network.SetBrowserOpener([this](const std::string& url) {
            opened = url;
            ++opens;
            const QueryFields query = QueryOf(url);
            {
                // The token handler reads the challenge on another thread. The lock is let go
                // before the visit that leads to that request.
                const std::lock_guard lock(mutex);
                challenge = query.at("code_challenge");
            }
            // The state goes back as it came unless the test forges it. The code is the one the
            // token handler accepts.
            browser.Visit(query.at("redirect_uri") +
                          "?code=CODE-1&state=" + (forgeState ? "forged" : query.at("state")));
            return true;
        });
    }
    void TearDown() override { Prefs::Close(); }

    // Polls up to 500 times with 5 ms between, about 2.5 s, and stops as soon as the condition
    // holds. The last check counts a condition met in the final round.
    bool PollUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            network.Poll();
            std::this_thread::sleep_for(5ms);
        }
        return done();
    }

    // Returns once the callback has run, whether the login worked or not, so callers look at Ok or
    // the error themselves.
    SocialResult LogIn() {
        SocialResult result;
        bool called = false;
        network.LogInWithReadPermissions({"user_friends", "public_profile"}, [&](const SocialResult& r) {
            result = r;
            called = true;
        });
        EXPECT_TRUE(PollUntil([&] { return called; }));
        return result;
    }

    // Access and refresh tokens share one counter, so a login adds two: access-secret-1, then
    // refresh-secret-2. Both carry the word the log is searched for.
    std::string NewToken(const char* prefix) { return std::string(prefix) + std::to_string(++tokensIssued); }

    std::mutex mutex;
    std::string challenge;
    std::string currentAccess;
    std::atomic<int> tokensIssued{0};
    std::atomic<int> graphCalls{0};
    bool forgeState = false;
    std::string opened;
    int opens = 0;
    FakeBrowser browser;
    // Declared after the state its handlers use, so it is destroyed before that state. It is
    // declared before the network, which is configured with its address.
    test::LoopbackServer server{[this](httplib::Server& http) {
        http.Post("/oauth/token", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            const std::string grant = request.get_param_value("grant_type");
            // The verifier arrives only now and must hash to the challenge seen in the browser's
            // URL, so a code alone is not enough.
            const bool codeOk = grant == "authorization_code" && request.get_param_value("code") == "CODE-1" &&
                                Pkce::ChallengeOf(request.get_param_value("code_verifier")) == challenge;
            // Any refresh token with this prefix is accepted, older ones included.
            const bool refreshOk =
                grant == "refresh_token" && request.get_param_value("refresh_token").starts_with("refresh-");
            if (!codeOk && !refreshOk) {
                response.status = 400;
                response.set_content(R"({"error":"invalid_grant"})", "application/json");
                return;
            }
            // The new token takes the place of the last one, which the graph refuses from here on.
            currentAccess = NewToken("access-secret-");
            const nlohmann::json reply = {{"access_token", currentAccess},
                                          {"token_type", "Bearer"},
                                          {"expires_in", 3600},
                                          {"refresh_token", NewToken("refresh-secret-")},
                                          {"user_id", "42"}};
            response.set_content(reply.dump(), "application/json");
        });
        http.Get("/graph/me", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // Counted before the token is checked, so refused calls are in the number too.
            ++graphCalls;
            if (request.get_header_value("Authorization") != "Bearer " + currentAccess) {
                response.status = 401;
                response.set_content(R"({"error":{"code":190}})", "application/json");
                return;
            }
            response.set_content(R"({"id":"42","first_name":"Ana"})", "application/json");
        });
    }};
    SocialNetwork network;
};

TEST_F(SocialNetworkTest, BrowserLoginExchangesTheCodeWithItsVerifierAndNeverLogsATokenOrTheVerifier) {
    // The capture starts before the login so that it holds what is logged during the exchange.
    const LogCapture log;
    const SocialResult result = LogIn();
    ASSERT_TRUE(result.Ok()) << result.error;
    const QueryFields authorize = QueryOf(opened);
    EXPECT_EQ(authorize.at("code_challenge_method"), "S256");
    EXPECT_TRUE(authorize.at("redirect_uri").starts_with("http://127.0.0.1:"));
    EXPECT_EQ(authorize.at("scope"), "user_friends,public_profile");
    EXPECT_TRUE(network.IsLoggedIn());
    EXPECT_EQ(network.UserId(), "42");
    EXPECT_EQ(browser.status, 200);
    EXPECT_TRUE(Prefs::GetString(SocialNetwork::kRefreshTokenKey).starts_with("refresh-secret-"));

    bool answered = false;
    network.API("/me?fields=first_name", GraphMethod::get, [&](const SocialResult& reply) {
        EXPECT_EQ(reply.resultDictionary.value("first_name", ""), "Ana");
        answered = true;
    });
    ASSERT_TRUE(PollUntil([&] { return answered; }));
    // One word covers the access and the refresh tokens, since the provider puts it into both.
    EXPECT_FALSE(log.Contains("secret")) << log.Text();
    EXPECT_FALSE(log.Contains("CODE-1")) << log.Text();
}

TEST_F(SocialNetworkTest, ThePublishPermissionOfAnOpenSessionTakesNoSecondTripToTheBrowser) {
    ASSERT_TRUE(LogIn().Ok());
    bool granted = false;
    network.LogInWithPublishPermissions({"publish_actions"},
                                        [&](const SocialResult& result) { granted = result.Ok(); });
    ASSERT_TRUE(PollUntil([&] { return granted; }));
    // One browser visit and the two tokens of the first login: the second request neither opens a
    // page nor refreshes.
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(tokensIssued, 2);
}

TEST_F(SocialNetworkTest, ARedirectWithAForeignStateIsRefusedAndItsCodeNeverExchanged) {
    forgeState = true;
    const SocialResult result = LogIn();
    EXPECT_NE(result.error.find("state does not match"), std::string::npos) << result.error;
    EXPECT_FALSE(network.IsLoggedIn());
    // The handler issues tokens for a good code, so zero shows that the code was not traded
    // although the redirect carried a valid one.
    EXPECT_EQ(tokensIssued, 0);
}

TEST_F(SocialNetworkTest, AnExpiredTokenIsRefreshedAndTheCallMadeOnceMore) {
    ASSERT_TRUE(LogIn().Ok());
    {
        const std::lock_guard lock(mutex);
        currentAccess = "revoked";  // the provider no longer knows the game's token
    }
    SocialResult reply;
    bool answered = false;
    network.API("/me?fields=first_name", GraphMethod::get, [&](const SocialResult& r) {
        reply = r;
        answered = true;
    });
    ASSERT_TRUE(PollUntil([&] { return answered; }));
    EXPECT_TRUE(reply.Ok()) << reply.error;
    // The first call is refused with 401 and the second carries the new token.
    EXPECT_EQ(graphCalls, 2);
    EXPECT_EQ(tokensIssued, 4);  // access and refresh at login, then both again
}

TEST_F(SocialNetworkTest, AStoredRefreshTokenResumesTheSessionAtStartUp) {
    ASSERT_TRUE(LogIn().Ok());
    // A second network in the same process reads the same Prefs, so the refresh token saved by the
    // first login is all it has to go on. It is given no browser opener.
    SocialNetwork restarted;
    restarted.Configure({server.Url("/"), "quorvex", "", ""});
    bool initialised = false;
    restarted.Init([&] { initialised = true; });
    // PollUntil polls the fixture's network, so this one needs a loop of its own.
    for (int i = 0; i < 500 && !initialised; ++i) {
        restarted.Poll();
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(initialised);
    EXPECT_TRUE(restarted.IsLoggedIn());
    EXPECT_EQ(restarted.UserId(), "42");
}

}  // namespace
}  // namespace qv
