/*
 * Checks the social service over HTTP, without a real browser: the authorize and token endpoints,
 * sessions and form tokens, rate limits, scores, friends, shares, invites, avatars and videos. The
 * fixture starts a service for each test. People act through their own `TestBrowser`, which holds
 * a session, while `api_` carries bearer tokens. The usual path is to sign people up with
 * `Person`, take a token through `Tokens`, which logs in by the password grant, and compare what
 * `Graph` or a page then shows. Expiry is tested by moving the service's clock with `Advance`
 * rather than by waiting.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "SocialServiceUnderTest.h"
#include "platform/image/ImageCodec.h"

namespace qv::web::test {
namespace {

using nlohmann::json;

constexpr const char* kRedirect = "http://127.0.0.1:45678/callback";
// `Person` signs people up with this one password, which lets `PasswordToken` log in by username
// alone.
constexpr const char* kPassword = "a good password";
// The S256 challenge must stay the hash of this verifier: `AuthorizePath` and `Approve` send the
// first, `Exchange` the second, and a successful exchange depends on the match.
constexpr const char* kVerifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
constexpr const char* kChallenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";

// The defaults make a valid request, so a test that changes one argument knows what the refusal is
// about.
std::string AuthorizePath(const std::string& redirect = kRedirect, const std::string& state = "st4te",
                          const std::string& challenge = kChallenge, const std::string& method = "S256",
                          const std::string& client = "quorvex") {
    return "/oauth/authorize?" + UrlText::Query({{"response_type", "code"},
                                                 {"client_id", client},
                                                 {"redirect_uri", redirect},
                                                 {"state", state},
                                                 {"code_challenge", challenge},
                                                 {"code_challenge_method", method},
                                                 {"scope", "public_profile,user_friends,email"}});
}

// The value of one query field of a redirect target.
std::string QueryField(const std::string& location, const std::string& name) {
    // The leading `[?&]` keeps `state` from matching the end of a longer field name. `name` goes
    // into the pattern as it is, so it must hold no regex signs. A missing field and an empty one
    // both give an empty string.
    std::smatch match;
    if (!std::regex_search(location, match, std::regex("[?&]" + name + "=([^&]*)"))) return "";
    std::string value = match[1].str();
    std::string decoded;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Both digits must be there: in `7%2C8` the percent sign is at 1 and 1 + 2 < 5, so `2C`
        // becomes a comma and the loop goes on at `8`. A percent sign nearer the end is copied as
        // it is, and so is a plus.
        if (value[i] == '%' && i + 2 < value.size()) {
            decoded.push_back(static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            decoded.push_back(value[i]);
        }
    }
    return decoded;
}

class SocialProviderTest : public testing::Test {
protected:
    // Signs up (and so logs in) `username` in its own browser.
    TestBrowser& Person(const std::string& username, const std::string& name) {
        // Held by pointer, so the reference returned here stays good when a later `Person` makes
        // the vector grow.
        browsers_.push_back(std::make_unique<TestBrowser>(service_.Port()));
        const TestBrowser::Page page = browsers_.back()->SignUp(username, name, kPassword);
        EXPECT_EQ(page.status, 303) << page.body;
        return *browsers_.back();
    }
    // Approves the game in `browser` and returns the loopback redirect it was sent to.
    std::string Approve(TestBrowser& browser, const std::string& redirect = kRedirect) {
        // The page is fetched before the form is sent, as a person's browser would do. The form
        // repeats the fields of the request, and the code is bound to them: a later `Exchange`
        // must name the same `redirect` and bring the verifier for `kChallenge`.
        const TestBrowser::Page approve = browser.Get(AuthorizePath(redirect));
        EXPECT_EQ(approve.status, 200);
        EXPECT_NE(approve.body.find("Allow"), std::string::npos);
        const TestBrowser::Page sent = browser.Post("/oauth/authorize", {{"csrf", browser.Csrf()},
                                                                         {"response_type", "code"},
                                                                         {"client_id", "quorvex"},
                                                                         {"redirect_uri", redirect},
                                                                         {"state", "st4te"},
                                                                         {"code_challenge", kChallenge},
                                                                         {"code_challenge_method", "S256"},
                                                                         {"scope", ""},
                                                                         {"decision", "allow"}});
        EXPECT_EQ(sent.status, 303);
        return sent.location;
    }
    // Goes through `api_`, which no test logs in, so a grant cannot lean on a browser session.
    TestBrowser::Page Token(const std::vector<std::pair<std::string, std::string>>& form) {
        return api_.Post("/oauth/token", form);
    }
    TestBrowser::Page Exchange(const std::string& code, const std::string& verifier = kVerifier,
                               const std::string& redirect = kRedirect) {
        return Token({{"grant_type", "authorization_code"},
                      {"code", code},
                      {"redirect_uri", redirect},
                      {"client_id", "quorvex"},
                      {"code_verifier", verifier}});
    }
    json PasswordToken(const std::string& username) {
        // Relies on the default settings of the test service, which allow the password grant.
        const TestBrowser::Page page = Token(
            {{"grant_type", "password"}, {"username", username}, {"password", kPassword}, {"client_id", "quorvex"}});
        EXPECT_EQ(page.status, 200) << page.body;
        return json::parse(page.body);
    }
    TestBrowser::Page Graph(const std::string& token, const std::string& path) {
        return api_.Get("/graph/" + path, {{"Authorization", "Bearer " + token}});
    }
    TestBrowser::Page GraphPost(const std::string& token, const std::string& path,
                                const std::vector<std::pair<std::string, std::string>>& form) {
        return api_.PostRaw("/graph/" + path, UrlText::Query(form), "application/x-www-form-urlencoded",
                            {{"Authorization", "Bearer " + token}});
    }
    void MakeFriends(const std::string& a, const std::string& b) {
        // These two hold the whole `me` replies; the friend codes are taken out below. One request
        // alone would stay pending: the second, in the other direction, makes the friendship.
        const std::string aCode = Graph(Tokens(a), "me").body;
        const std::string bCode = Graph(Tokens(b), "me").body;
        GraphPost(Tokens(a), "me/friends", {{"code", json::parse(bCode)["friend_code"]}});
        GraphPost(Tokens(b), "me/friends", {{"code", json::parse(aCode)["friend_code"]}});
    }
    const std::string& Tokens(const std::string& username) {
        // The first call for a name logs in and later calls reuse that token. The cache does not
        // look at expiry, so a test that moves the clock by an hour or more must take its tokens
        // from `PasswordToken`. References into a map stay valid when other entries are added, so
        // two calls can stand in one expression.
        std::string& token = tokens_[username];
        if (token.empty()) token = PasswordToken(username)["access_token"];
        return token;
    }

    // Declared before `api_`, whose initialiser asks it for the port.
    SocialServiceUnderTest service_;
    TestBrowser api_{service_.Port()};
    std::vector<std::unique_ptr<TestBrowser>> browsers_;
    std::map<std::string, std::string> tokens_;
};

TEST_F(SocialProviderTest, TheBrowserLoginEndsWithACodeOnTheLoopbackThatBuysTokens) {
    TestBrowser browser(service_.Port());
    const TestBrowser::Page login = browser.Get(AuthorizePath());
    ASSERT_EQ(login.status, 200);
    EXPECT_NE(login.body.find("action=\"/login\""), std::string::npos) << "no session yet: the login page";
    // Kept for the comparison after sign-up: the visitor's session id must not carry over into the
    // logged-in session.
    const std::string cookie = browser.Cookie();
    ASSERT_FALSE(cookie.empty());
    // The last argument names the place to go on to afterwards, so that the interrupted authorize
    // request is taken up again.
    const TestBrowser::Page signedUp = browser.SignUp("Ana", "Ana Lima", kPassword, AuthorizePath());
    ASSERT_EQ(signedUp.status, 303);
    // The client library hands Location over percent-decoded.
    EXPECT_TRUE(signedUp.location.starts_with("/oauth/authorize?response_type=code&client_id=quorvex&redirect_uri="))
        << signedUp.location;
    EXPECT_NE(browser.Cookie(), cookie) << "a new session once logged in";

    const std::string location = Approve(browser);
    ASSERT_TRUE(location.starts_with(std::string(kRedirect) + "?code=")) << location;
    EXPECT_EQ(QueryField(location, "state"), "st4te");
    const TestBrowser::Page tokens = Exchange(QueryField(location, "code"));
    ASSERT_EQ(tokens.status, 200) << tokens.body;
    const json reply = json::parse(tokens.body);
    EXPECT_EQ(reply["token_type"], "Bearer");
    EXPECT_EQ(reply["expires_in"], 3600);
    EXPECT_EQ(std::string(reply["access_token"]).size(), 43u);
    EXPECT_FALSE(std::string(reply["refresh_token"]).empty());

    // The reply is not cut down to the field asked for: the name and the id come along.
    const json me = json::parse(Graph(reply["access_token"], "me?fields=first_name").body);
    EXPECT_EQ(me["first_name"], "Ana");
    EXPECT_EQ(me["name"], "Ana Lima");
    EXPECT_EQ(me["id"], reply["user_id"]);
}

// Spends one code twice. The replay must fail and also revoke the tokens of the first exchange,
// since a second use means that the code may have reached two parties. The access token is
// therefore tried before and after.
TEST_F(SocialProviderTest, ACodeBuysTokensOnceAndItsReplayWithdrawsThem) {
    TestBrowser& ana = Person("ana", "Ana");
    const std::string code = QueryField(Approve(ana), "code");
    const TestBrowser::Page first = Exchange(code);
    ASSERT_EQ(first.status, 200);
    const std::string access = json::parse(first.body)["access_token"];
    const std::string refresh = json::parse(first.body)["refresh_token"];
    ASSERT_EQ(Graph(access, "me").status, 200);

    const TestBrowser::Page replay = Exchange(code);
    EXPECT_EQ(replay.status, 400);
    EXPECT_EQ(json::parse(replay.body)["error"], "invalid_grant");
    EXPECT_EQ(Graph(access, "me").status, 401) << "a replayed code withdraws what it bought";
    // The refresh token goes too, or it could still buy a new access token.
    EXPECT_EQ(Token({{"grant_type", "refresh_token"}, {"refresh_token", refresh}, {"client_id", "quorvex"}}).status,
              400);
}

TEST_F(SocialProviderTest, ACodeNeedsItsVerifierItsRedirectItsClientAndItsMinute) {
    TestBrowser& ana = Person("ana", "Ana");
    // 43 characters, as long as `kVerifier`, so the refusal comes from the failed match and not
    // from the length.
    const std::string otherVerifier(43, 'v');
    // Each check gets a code of its own from `Approve`. With a shared one, a refusal might come
    // from its earlier use and prove nothing about the verifier or the redirect.
    EXPECT_EQ(Exchange(QueryField(Approve(ana), "code"), otherVerifier).status, 400) << "wrong verifier";
    EXPECT_EQ(Exchange(QueryField(Approve(ana), "code"), kChallenge).status, 400) << "the challenge itself (plain)";
    EXPECT_EQ(Exchange(QueryField(Approve(ana), "code"), kVerifier, "http://127.0.0.1:45679/callback").status, 400)
        << "another redirect";
    // A code approved for one port cannot be spent by a program listening on another.
    EXPECT_EQ(Exchange(QueryField(Approve(ana, "http://127.0.0.1:1111/cb"), "code")).status, 400);
    const std::string code = QueryField(Approve(ana), "code");
    EXPECT_EQ(Token({{"grant_type", "authorization_code"},
                     {"code", code},
                     {"redirect_uri", kRedirect},
                     {"client_id", "other"},
                     {"code_verifier", kVerifier}})
                  .status,
              401);
    EXPECT_EQ(Exchange("made-up-code").status, 400);
    const std::string late = QueryField(Approve(ana), "code");
    // The two clock moves stand on either side of the 60-second life: a code 61 seconds old is
    // refused, one 59 seconds old still buys tokens.
    service_.Advance(61);
    EXPECT_EQ(Exchange(late).status, 400) << "codes live a minute";
    const std::string inTime = QueryField(Approve(ana), "code");
    service_.Advance(59);
    EXPECT_EQ(Exchange(inTime).status, 200);
}

TEST_F(SocialProviderTest, ARedirectOffTheLoopbackOrAForeignClientGetsAnErrorPageAndNoRedirect) {
    TestBrowser& ana = Person("ana", "Ana");
    // Among these are addresses that a loose comparison would let through: one merely begins like
    // the loopback address, another has it as the user part before the real host. `localhost` is
    // refused too, since the literal address is asked for.
    for (const char* redirect :
         {"https://evil.example/cb", "http://localhost:5000/cb", "http://127.0.0.1.evil.example/",
          "http://127.0.0.1@evil.example/", "javascript:alert(1)", ""}) {
        // A refusal of the redirect must stay on the service's own page: sending the browser on
        // with an error would itself be the redirect that is refused.
        const TestBrowser::Page page = ana.Get(AuthorizePath(redirect));
        EXPECT_EQ(page.status, 400) << redirect;
        EXPECT_TRUE(page.location.empty()) << redirect;
        // The form is checked by itself, since it can be sent without the page. Its token is wrong
        // as well, yet the reply is 400 and not 403: the redirect is judged first.
        const TestBrowser::Page posted = ana.Post("/oauth/authorize", {{"csrf", "x"},
                                                                       {"response_type", "code"},
                                                                       {"client_id", "quorvex"},
                                                                       {"redirect_uri", redirect},
                                                                       {"code_challenge", kChallenge},
                                                                       {"code_challenge_method", "S256"},
                                                                       {"decision", "allow"}});
        EXPECT_EQ(posted.status, 400) << redirect;
        EXPECT_TRUE(posted.location.empty()) << redirect;
    }
    EXPECT_EQ(ana.Get(AuthorizePath(kRedirect, "s", kChallenge, "S256", "someone-else")).status, 400);
    // Ours, but asked wrongly: sent back with the error.
    for (const auto& [challenge, method] :
         std::vector<std::pair<std::string, std::string>>{{kVerifier, "plain"}, {"short", "S256"}, {"", "S256"}}) {
        // Each pair breaks the rules for the challenge in one way: the method `plain`, a challenge
        // too short for S256, and none at all. Client and redirect are good, so the game may be
        // told through the redirect.
        const TestBrowser::Page page = ana.Get(AuthorizePath(kRedirect, "s", challenge, method));
        EXPECT_EQ(page.status, 303);
        EXPECT_EQ(QueryField(page.location, "error"), "invalid_request");
    }
}

TEST_F(SocialProviderTest, EveryFormNeedsTheSessionsCsrfToken) {
    TestBrowser& ana = Person("ana", "Ana");
    // Three ways to lack the token: a made-up one here, no field in the friend form, and an empty
    // field in the logout. Each ends in 403.
    const TestBrowser::Page approve = ana.Post("/oauth/authorize", {{"csrf", "forged"},
                                                                    {"response_type", "code"},
                                                                    {"client_id", "quorvex"},
                                                                    {"redirect_uri", kRedirect},
                                                                    {"state", "s"},
                                                                    {"code_challenge", kChallenge},
                                                                    {"code_challenge_method", "S256"},
                                                                    {"decision", "allow"}});
    EXPECT_EQ(approve.status, 403);
    EXPECT_TRUE(approve.location.empty());
    EXPECT_EQ(ana.Post("/account/friends", {{"code", "ABCDEFGH"}}).status, 403);
    EXPECT_EQ(ana.Post("/logout", {{"csrf", ""}}).status, 403);
    TestBrowser stranger(service_.Port());
    // This visit gives the stranger a session, so the login below fails for carrying Ana's token
    // and not for having no session.
    stranger.Get("/login");
    EXPECT_EQ(stranger.Post("/login", {{"csrf", ana.Csrf()}, {"username", "ana"}, {"password", kPassword}}).status, 403)
        << "another session's token";
}

TEST_F(SocialProviderTest, SessionCookiesAreHttpOnlyAndSameSiteLax) {
    httplib::Client client("127.0.0.1", service_.Port());
    const httplib::Result page = client.Get("/login");
    ASSERT_TRUE(page);
    const std::string cookie = page->get_header_value("Set-Cookie");
    // HttpOnly hides the cookie from page script, and Lax keeps browsers from sending it with a
    // form posted from another site.
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos) << cookie;
    EXPECT_NE(cookie.find("SameSite=Lax"), std::string::npos) << cookie;
    EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
}

TEST_F(SocialProviderTest, GuessingIsHeldPerAccountEvenWhenTheRightPasswordComes) {
    Person("ana", "Ana");
    TestBrowser guesser(service_.Port());
    // Five wrong guesses use up the account's allowance, so the sixth try is turned away with 429
    // even though its password is right.
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(guesser.LogIn("ana", "wrong " + std::to_string(attempt)).status, 401) << attempt;
    }
    EXPECT_EQ(guesser.LogIn("ana", kPassword).status, 429);
    const TestBrowser::Page grant =
        Token({{"grant_type", "password"}, {"username", "ANA"}, {"password", kPassword}, {"client_id", "quorvex"}});
    EXPECT_EQ(grant.status, 429) << "the token endpoint shares the limit, whatever the letter case";
    EXPECT_EQ(json::parse(grant.body)["error"], "slow_down");
}

TEST_F(SocialProviderTest, SignUpsPayIntoTheAddresssLoginLimit) {
    // A service of its own, with room for two attempts from one address and a refill so slow that
    // none comes back during the test. The first two sign-ups use the room up; the third, and the
    // login after it, get 429.
    ServiceSettings settings = SocialServiceUnderTest::Defaults();
    settings.loginRateAddress = 0.001;
    settings.loginBurstAddress = 2;
    SocialServiceUnderTest limited(settings);
    TestBrowser browser(limited.Port());
    EXPECT_EQ(browser.SignUp("first", "First", kPassword).status, 303);
    EXPECT_EQ(browser.SignUp("second", "Second", kPassword).status, 303);
    EXPECT_EQ(browser.SignUp("third", "Third", kPassword).status, 429);
    EXPECT_EQ(browser.LogIn("first", kPassword).status, 429) << "the same address's logins wait too";
}

TEST_F(SocialProviderTest, VisitorSessionsAreShortAndLoggedInOnesLong) {
    httplib::Client client("127.0.0.1", service_.Port());
    const httplib::Result visitor = client.Get("/login");
    ASSERT_TRUE(visitor);
    EXPECT_NE(visitor->get_header_value("Set-Cookie").find("Max-Age=3600;"), std::string::npos);
    TestBrowser browser(service_.Port());
    browser.SignUp("ana", "Ana", kPassword);
    // Two hours are twice the 3600 seconds of a visitor's session. The second move makes the total
    // two weeks and two hours, after which the account page answers with a redirect.
    service_.Advance(2 * 3600);
    EXPECT_EQ(browser.Get("/account").status, 200) << "a logged-in session outlives a visitor's";
    service_.Advance(14 * 24 * 3600);
    EXPECT_EQ(browser.Get("/account").status, 303) << "and ends after two weeks";
}

TEST_F(SocialProviderTest, WrongOrExpiredTokensGet401AndARefreshGivesANewPairOnce) {
    Person("ana", "Ana");
    // Taken directly and not through `Tokens`, as the refresh token is needed and the clock is
    // about to pass the access token's end.
    const json tokens = PasswordToken("ana");
    const std::string access = tokens["access_token"];
    // No credentials, a scheme without a token, an unknown token, and a good token under the wrong
    // scheme: status and error code are the same for all four.
    for (const std::string& header : std::vector<std::string>{"", "Bearer", "Bearer wrong", "Basic " + access}) {
        const TestBrowser::Page page = api_.Get("/graph/me", {{"Authorization", header}});
        EXPECT_EQ(page.status, 401) << header;
        EXPECT_EQ(json::parse(page.body)["error"]["code"], 190);
    }
    // Exactly the token's lifetime: at 3600 seconds it has already ended. The refresh token
    // outlives it.
    service_.Advance(3600);
    EXPECT_EQ(Graph(tokens["access_token"], "me").status, 401) << "an hour old";
    const TestBrowser::Page refreshed =
        Token({{"grant_type", "refresh_token"}, {"refresh_token", tokens["refresh_token"]}, {"client_id", "quorvex"}});
    ASSERT_EQ(refreshed.status, 200);
    EXPECT_EQ(Graph(json::parse(refreshed.body)["access_token"], "me").status, 200);
    EXPECT_EQ(
        Token({{"grant_type", "refresh_token"}, {"refresh_token", tokens["refresh_token"]}, {"client_id", "quorvex"}})
            .status,
        400)
        << "a refresh token works once";
}

TEST_F(SocialProviderTest, ThePasswordGrantIsOnlyForServicesThatAllowIt) {
    // The fixture's service allows this grant, so the refusal is tested on a second one. Username
    // and password are right, which leaves the setting as the reason for the 400.
    ServiceSettings settings = SocialServiceUnderTest::Defaults();
    settings.allowPasswordGrant = false;
    SocialServiceUnderTest strict(settings);
    TestBrowser browser(strict.Port());
    browser.SignUp("ana", "Ana", kPassword);
    const TestBrowser::Page page = browser.Post(
        "/oauth/token",
        {{"grant_type", "password"}, {"username", "ana"}, {"password", kPassword}, {"client_id", "quorvex"}});
    EXPECT_EQ(page.status, 400);
    EXPECT_EQ(json::parse(page.body)["error"], "unsupported_grant_type");
}

TEST_F(SocialProviderTest, ScoresAreReadByThePlayerAndFriendsOnlyInTheShapeTheGameReads) {
    Person("ana", "Ana Lima");
    Person("bob", "Bo");
    Person("cyd", "Cy");
    const std::string anaId = json::parse(Graph(Tokens("ana"), "me").body)["id"];
    const std::string cyId = json::parse(Graph(Tokens("cyd"), "me").body)["id"];
    EXPECT_EQ(json::parse(Graph(Tokens("ana"), "me/scores").body), json::parse(R"({"data":[]})")) << "no rows yet";
    ASSERT_EQ(GraphPost(Tokens("ana"), "me/scores", {{"score", "5000"}}).body, R"({"success":true})");
    GraphPost(Tokens("bob"), "me/scores", {{"score", "9000"}});
    GraphPost(Tokens("cyd"), "me/scores", {{"score", "7000"}});
    // Each breaks the rule of plain digits within a 32-bit int: a sign, an exponent, 2147483648
    // being one above the largest value, a trailing space, and a piece of SQL. The score read back
    // below is still 5000, so none of them replaced it.
    for (const char* bad : {"-1", "1e3", "2147483648", "12 ", "' OR 1=1"}) {
        EXPECT_EQ(GraphPost(Tokens("ana"), "me/scores", {{"score", bad}}).status, 400) << bad;
    }
    const json own = json::parse(Graph(Tokens("ana"), anaId + "/scores").body);
    EXPECT_EQ(own["data"][0]["score"], 5000);
    EXPECT_EQ(own["data"][0]["user"]["name"], "Ana Lima");
    EXPECT_EQ(own["data"][0]["user"]["id"], anaId);

    EXPECT_EQ(Graph(Tokens("ana"), cyId + "/scores").status, 403) << "not a friend";
    MakeFriends("ana", "bob");
    // Three people have scores, but the 7000 is left out because its owner is no friend. The rest
    // comes highest first: 9000, then 5000.
    const json board = json::parse(Graph(Tokens("ana"), "app/scores?fields=score,user.limit(30)").body);
    ASSERT_EQ(board["data"].size(), 2u) << board.dump();
    EXPECT_EQ(board["data"][0]["score"], 9000);
    EXPECT_EQ(board["data"][0]["user"]["name"], "Bo");
    EXPECT_EQ(board["data"][1]["user"]["id"], anaId);
    // A stranger's read of the scores gives 403, while a friend list asked for by id instead of
    // `me` gives 404. Friendship works both ways, so Bob reads Ana's score as she reads his.
    EXPECT_EQ(Graph(Tokens("cyd"), anaId + "/scores").status, 403);
    EXPECT_EQ(Graph(Tokens("cyd"), anaId + "/friends").status, 404) << "friends are read only as \"me\"";
    EXPECT_EQ(json::parse(Graph(Tokens("bob"), anaId + "/scores").body)["data"][0]["score"], 5000);
}

TEST_F(SocialProviderTest, FriendsByCodeOrLinkOnlyOnceBothHaveAsked) {
    TestBrowser& ana = Person("ana", "Ana");
    Person("bob", "Bo");
    const std::string boCode = json::parse(Graph(Tokens("bob"), "me").body)["friend_code"];
    const std::string anaCode = json::parse(Graph(Tokens("ana"), "me").body)["friend_code"];
    // Bob's request alone makes no friendship: his own list stays empty, and Ana finds him under
    // `requests`.
    EXPECT_EQ(json::parse(GraphPost(Tokens("bob"), "me/friends", {{"code", anaCode}}).body)["status"], "requested");
    EXPECT_EQ(json::parse(Graph(Tokens("bob"), "me/friends").body)["data"].size(), 0u);
    EXPECT_EQ(json::parse(Graph(Tokens("ana"), "me/friends").body)["requests"][0]["name"], "Bo");
    EXPECT_EQ(GraphPost(Tokens("ana"), "me/friends", {{"code", "NOSUCHCD"}}).status, 404);
    EXPECT_EQ(GraphPost(Tokens("ana"), "me/friends", {{"code", anaCode}}).status, 400) << "oneself";

    // Ana accepts from the friend link in the browser.
    const TestBrowser::Page link = ana.Get("/friend/" + boCode);
    ASSERT_EQ(link.status, 200);
    EXPECT_NE(link.body.find("Add Bo as a friend?"), std::string::npos);
    // Bob has asked already, so this second request completes the pair and the notice says
    // `friends`.
    const TestBrowser::Page sent = ana.Post("/account/friends", {{"csrf", ana.Csrf()}, {"code", boCode}});
    EXPECT_EQ(sent.location, "/account?notice=friends");
    EXPECT_EQ(json::parse(Graph(Tokens("bob"), "me/friends").body)["data"][0]["name"], "Ana");
}

TEST_F(SocialProviderTest, InjectionInEveryFieldIsRefusedOrShownAsText) {
    TestBrowser& mallory = Person("mallory", "<script>alert(1)</script>;\nRobert'); DROP TABLE social_accounts;--");
    const json me = json::parse(Graph(Tokens("mallory"), "me").body);
    // Angle brackets, semicolons and the line break are dropped and the rest is cut at 32:
    // `scriptalert(1)` is 14 characters, `/script` 7, `Robert')` 8, and the space with `DR` 3. The
    // first name ends before the first space.
    EXPECT_EQ(me["name"], "scriptalert(1)/scriptRobert') DR") << "cleaned as board names, 32 characters";
    EXPECT_EQ(me["first_name"], "scriptalert(1)/scriptRobert')");
    TestBrowser other(service_.Port());
    // A quote, angle brackets, a single letter, a percent sign and letters outside ASCII: each
    // breaks the rules for usernames.
    for (const char* username : {"a' OR '1'='1", "<b>", "a", "x%00y", "名前"}) {
        EXPECT_EQ(other.SignUp(username, "Name", kPassword).status, 400) << username;
    }
    EXPECT_EQ(other.SignUp("newuser", "", kPassword).status, 400) << "no name";
    EXPECT_EQ(other.SignUp("newuser", "Name", "short").status, 400);
    EXPECT_EQ(other.SignUp("mallory", "Name", kPassword).status, 400) << "taken";
    // If the quotes became part of a query, its condition would hold for each account; the 401
    // shows that they are compared as plain text.
    EXPECT_EQ(other.LogIn("' OR '1'='1", "' OR '1'='1").status, 401);

    // The share is stored in spite of its odd texts, so it is up to the page to show them rightly:
    // the description comes out escaped, the script link does not appear, and the quote in the
    // picture address does not close its attribute.
    const json share = json::parse(GraphPost(Tokens("mallory"), "me/shares",
                                             {{"title", "\"><script>x()</script>"},
                                              {"description", "<img src=x onerror=alert(1)>"},
                                              {"link", "javascript:alert(1)"},
                                              {"picture", "https://example.org/icon.png\"onload=\"x"}})
                                       .body);
    const TestBrowser::Page page = api_.Get("/s/" + std::string(share["id"]));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.body.find("<script>"), std::string::npos);
    EXPECT_EQ(page.body.find("<img src=x"), std::string::npos);
    EXPECT_EQ(page.body.find("javascript:"), std::string::npos);
    EXPECT_EQ(page.body.find("\"onload"), std::string::npos);
    EXPECT_NE(page.body.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);

    const TestBrowser::Page account = mallory.Get("/account");
    EXPECT_EQ(account.body.find("<script>"), std::string::npos);
    // Ids in the address are held to the same rule: a text that is no id finds nothing and gives
    // 404 rather than a server error.
    EXPECT_EQ(api_.Get("/graph/1' OR '1'='1/picture").status, 404);
    EXPECT_EQ(api_.Get("/s/' OR '1'='1").status, 404);
    EXPECT_EQ(api_.Get("/v/1 OR 1=1").status, 404);
}

TEST_F(SocialProviderTest, AShareIsAPageWithOpenGraphTagsAndTheGamesPicture) {
    Person("ana", "Ana");
    const TestBrowser::Page created = GraphPost(Tokens("ana"), "me/shares",
                                                {{"title", "Brimlet"},
                                                 {"description", "Run and jump. My best is 9000 points"},
                                                 {"link", "https://play.example/quorvex?index=0"},
                                                 {"picture", "https://cdn.example/icon.png"}});
    ASSERT_EQ(created.status, 200);
    const json reply = json::parse(created.body);
    EXPECT_EQ(reply["url"], service_.BaseUrl() + "s/" + std::string(reply["id"]));
    const TestBrowser::Page page = api_.Get("/s/" + std::string(reply["id"]));
    EXPECT_NE(page.body.find("<meta property=\"og:title\" content=\"Brimlet\">"), std::string::npos);
    EXPECT_NE(page.body.find("<meta property=\"og:image\" content=\"https://cdn.example/icon.png\">"),
              std::string::npos);
    EXPECT_NE(page.body.find("My best is 9000 points"), std::string::npos);
    EXPECT_NE(page.body.find("href=\"https://play.example/quorvex?index=0\""), std::string::npos);
    EXPECT_EQ(api_.Get("/s/nosuchshare").status, 404);
    EXPECT_EQ(api_.PostRaw("/graph/me/shares", "title=x", "application/x-www-form-urlencoded").status, 401);
}

TEST_F(SocialProviderTest, AnInviteSendsBackThePickedFriendsIdsAndTheInvitedSeeIt) {
    TestBrowser& ana = Person("ana", "Ana");
    TestBrowser& bo = Person("bob", "Bo");
    Person("cyd", "Cy");
    Person("dia", "Di");
    MakeFriends("ana", "bob");
    MakeFriends("ana", "cyd");
    const std::string boId = json::parse(Graph(Tokens("bob"), "me").body)["id"];
    const std::string cyId = json::parse(Graph(Tokens("cyd"), "me").body)["id"];
    const std::string diId = json::parse(Graph(Tokens("dia"), "me").body)["id"];
    const std::string redirect = "http://127.0.0.1:40001/invited";
    const std::string query = UrlText::Query({{"message", "Come <b>run</b>"},
                                              {"title", "Quorvex"},
                                              {"max_recipients", "100"},
                                              {"redirect_uri", redirect},
                                              {"state", "i1"}});
    const TestBrowser::Page picker = ana.Get("/invite?" + query);
    ASSERT_EQ(picker.status, 200);
    // Each friend is a field named `to_` and the id, and the same names carry the choice in the
    // POST.
    EXPECT_NE(picker.body.find("name=\"to_" + boId + "\""), std::string::npos);
    EXPECT_EQ(picker.body.find(diId), std::string::npos) << "only friends are offered";
    // The order counts: positions 0, 3 and 6 are changed by index below, and they are the form
    // token, the maximum and the decision.
    std::vector<std::pair<std::string, std::string>> form = {{"csrf", ana.Csrf()},       {"message", "Come <b>run</b>"},
                                                             {"title", "Quorvex"},       {"max_recipients", "100"},
                                                             {"redirect_uri", redirect}, {"state", "i1"},
                                                             {"decision", "send"}};
    form.emplace_back("to_" + boId, "1");
    form.emplace_back("to_" + cyId, "1");
    form.emplace_back("to_" + diId, "1");  // not a friend: ignored
    const TestBrowser::Page sent = ana.Post("/invite", form);
    ASSERT_EQ(sent.status, 303) << sent.body;
    EXPECT_TRUE(sent.location.starts_with(redirect + "?request="));
    const std::string to = QueryField(sent.location, "to");
    // The ids come as a comma-separated list in no promised order, so both orders pass.
    EXPECT_TRUE(to == boId + "," + cyId || to == cyId + "," + boId) << to;
    EXPECT_EQ(QueryField(sent.location, "state"), "i1");
    const TestBrowser::Page invited = bo.Get("/account");
    EXPECT_NE(invited.body.find("<b>Ana</b>: Quorvex — Come &lt;b&gt;run&lt;/b&gt;"), std::string::npos);

    // The picker is opened again for a current form token. If that failed, the empty token would
    // give 403 instead of the 400 expected next.
    form[0].second = ana.Get("/invite?" + query).status == 200 ? ana.Csrf() : "";
    // Two friends are still picked, Bob and Cyd, against a maximum of now one.
    form[3].second = "1";
    EXPECT_EQ(ana.Post("/invite", form).status, 400) << "more than the request's maximum";
    // Cancel wins over the count: the form still picks too many, yet the answer is the redirect
    // with an error and not the 400.
    form[6].second = "cancel";
    EXPECT_EQ(QueryField(ana.Post("/invite", form).location, "error"), "access_denied");
    EXPECT_EQ(ana.Get("/invite?" + UrlText::Query({{"redirect_uri", "https://evil.example/"}})).status, 400);
}

TEST_F(SocialProviderTest, AnInviteTakesAtMostAHundredFriends) {
    TestBrowser& ana = Person("ana", "Ana");
    const std::string anaId = json::parse(Graph(Tokens("ana"), "me").body)["id"];
    const std::string redirect = "http://127.0.0.1:40002/invited";
    std::vector<std::pair<std::string, std::string>> form = {
        {"message", "m"}, {"title", "t"}, {"redirect_uri", redirect}, {"state", "s"}, {"decision", "send"}};
    // Friends made in the store itself: a hundred sign-ups would spend most of the test hashing passwords.
    for (int i = 0; i < 101; ++i) {
        // The ids run from 9100000 to 9100100, 101 of them, one more than an invite takes.
        const std::string id = "9" + std::to_string(100000 + i);
        ASSERT_TRUE(service_.Store().CreateAccount({.id = id,
                                                    .username = "friend" + std::to_string(i),
                                                    .name = "Friend " + std::to_string(i),
                                                    .firstName = "Friend",
                                                    .passwordHash = "-",
                                                    .friendCode = "CODE" + std::to_string(i)}));
        // Requests in both directions make a friendship, as `MakeFriends` does over HTTP.
        service_.Store().RequestFriend(anaId, id, 1);
        service_.Store().RequestFriend(id, anaId, 1);
        form.emplace_back("to_" + id, "1");
    }
    ana.Get("/invite?" + UrlText::Query({{"redirect_uri", redirect}, {"state", "s"}}));
    // Put at the end, so that the positions of the fields before it, counted on below, stay as
    // they are.
    form.emplace_back("csrf", ana.Csrf());
    const TestBrowser::Page tooMany = ana.Post("/invite", form);
    EXPECT_EQ(tooMany.status, 400);
    EXPECT_NE(tooMany.body.find("Pick at most 100 friends."), std::string::npos);
    // Positions 0 to 4 are the fixed fields, so 5 is the first friend. Without it exactly 100
    // remain, and the same form passes.
    form.erase(form.begin() + 5);
    const TestBrowser::Page hundred = ana.Post("/invite", form);
    ASSERT_EQ(hundred.status, 303) << hundred.body;
    const std::string to = QueryField(hundred.location, "to");
    EXPECT_EQ(std::ranges::count(to, ','), 99) << "a hundred ids";
}

TEST_F(SocialProviderTest, AvatarsAreReencodedAndAnythingElseIsRefused) {
    TestBrowser& ana = Person("ana", "Ana");
    const std::string id = json::parse(Graph(Tokens("ana"), "me").body)["id"];
    // Builds the multipart body by hand, so that arbitrary bytes can go out as `a.png` with the
    // type image/png: the service has to judge the content and not the label. The account page is
    // fetched first for the form token, which travels as the part before the picture.
    const auto upload = [&](const std::string& picture) {
        ana.Get("/account");
        const std::string body = "--B0undary\r\nContent-Disposition: form-data; name=\"csrf\"\r\n\r\n" + ana.Csrf() +
                                 "\r\n--B0undary\r\nContent-Disposition: form-data; name=\"picture\"; "
                                 "filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\n" +
                                 picture + "\r\n--B0undary--\r\n";
        return ana.PostRaw("/account/avatar", body, "multipart/form-data; boundary=B0undary");
    };
    EXPECT_EQ(upload("GIF89a not a png").status, 400);
    EXPECT_EQ(api_.Get("/graph/" + id + "/picture?g&width=128&height=128").status, 404) << "nothing stored";
    // Larger than the route takes: refused from its length, and the connection closed, so the client may see the
    // 413 or only its write failing; either way nothing is stored.
    const int oversized = upload(std::string(3u << 20, 'x')).status;
    EXPECT_TRUE(oversized == 413 || oversized == 0) << oversized;
    EXPECT_EQ(api_.Get("/graph/" + id + "/picture?g&width=128&height=128").status, 404);

    // Neither square nor 128 wide, so the 128x128 picture read back below cannot be the uploaded
    // file handed out again.
    Image image{.width = 40, .height = 60, .format = PixelFormat::rgba8};
    image.pixels.assign(image.ExpectedSize(), 200);
    const EncodedImage png = ImageCodec::EncodePng(image);
    EXPECT_EQ(upload(std::string(png.bytes.begin(), png.bytes.end())).location, "/account?notice=avatar");
    const TestBrowser::Page picture = api_.Get("/graph/" + id + "/picture?g&width=128&height=128");
    ASSERT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    const DecodedImage decoded =
        ImageCodec::Decode(std::span(reinterpret_cast<const std::uint8_t*>(picture.body.data()), picture.body.size()));
    EXPECT_EQ(decoded.image.width, 128);
    EXPECT_EQ(decoded.image.height, 128);
    // The route by token and the one by id must give the same bytes, whatever the order of the
    // size fields.
    EXPECT_EQ(Graph(Tokens("ana"), "me/picture?type=square&height=128&width=128").body, picture.body);
}

TEST_F(SocialProviderTest, VideosAreKeptPlayedAndBounded) {
    Person("ana", "Ana");
    // The space after the last escape ends it, as a hex escape takes in each hex digit that
    // follows. The rest is plain text and no film, yet the upload is taken and given back byte for
    // byte.
    const std::string webm = "\x1a\x45\xdf\xa3 a small webm";
    const TestBrowser::Page uploaded = api_.PostRaw("/graph/me/videos?title=My%20run&score=4242", webm, "video/webm",
                                                    {{"Authorization", "Bearer " + Tokens("ana")}});
    ASSERT_EQ(uploaded.status, 200) << uploaded.body;
    const json reply = json::parse(uploaded.body);
    // Video ids are JSON numbers, while share ids are strings, hence the conversion before an
    // address is built.
    ASSERT_TRUE(reply["id"].is_number_integer());
    const std::string id = std::to_string(reply["id"].get<std::int64_t>());
    EXPECT_EQ(reply["url"], service_.BaseUrl() + "v/" + id);
    const TestBrowser::Page page = api_.Get("/v/" + id);
    EXPECT_NE(page.body.find("<video controls preload=\"metadata\" src=\"/v/" + id + ".webm\">"), std::string::npos);
    const TestBrowser::Page file = api_.Get("/v/" + id + ".webm");
    EXPECT_EQ(file.body, webm);
    EXPECT_EQ(file.contentType, "video/webm");
    // The ending belongs to the stored type: the same id under `.mp4` finds nothing.
    EXPECT_EQ(api_.Get("/v/" + id + ".mp4").status, 404);
    EXPECT_TRUE(std::filesystem::exists(service_.MediaFolder() / (id + ".webm")));

    EXPECT_EQ(api_.PostRaw("/graph/me/videos", webm, "video/webm").status, 401);
    EXPECT_EQ(
        api_.PostRaw("/graph/me/videos", webm, "text/html", {{"Authorization", "Bearer " + Tokens("ana")}}).status,
        415);
    // A negative number, an exponent, `nan`, a value beyond 32 bits and trailing letters. A
    // fraction is allowed, as the next upload shows, but none of these.
    for (const char* score : {"-5", "1e3", "nan", "99999999999", "12abc"}) {
        EXPECT_EQ(api_.PostRaw("/graph/me/videos?score=" + std::string(score), webm, "video/webm",
                               {{"Authorization", "Bearer " + Tokens("ana")}})
                      .status,
                  400)
            << score;
    }
    const TestBrowser::Page fractional = api_.PostRaw("/graph/me/videos?score=1234.5", webm, "video/mp4",
                                                      {{"Authorization", "Bearer " + Tokens("ana")}});
    ASSERT_EQ(fractional.status, 200) << "the recorder sends the float as the game prints it";
    // Halves to even, as the game rounds the scores it posts.
    EXPECT_EQ(service_.Store().FindVideo(json::parse(fractional.body)["id"].get<std::int64_t>())->score, 1234);
}

}  // namespace
}  // namespace qv::web::test
