/*
 * Drives the social service end to end with a real Chromium: sign-up, login, approval of the game,
 * avatar upload, and the pages of a shared video and a shared score. The fixture gives each test
 * its own service, loopback listener and scratch folder. In the login test the browser opens the
 * authorize address, the approval ends as a redirect to the listener, and the code in that
 * redirect is exchanged over plain HTTP for tokens. The second test prepares its data over HTTP
 * and uses the browser just to look at the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "DevToolsBrowser.h"
#include "LoopbackListener.h"
#include "SocialServiceUnderTest.h"
#include "platform/image/ImageCodec.h"
#include "web/social/AvatarPicture.h"

namespace qv::web::test {
namespace {

using nlohmann::json;

// Change these two together: the challenge goes out with the authorize request as S256, that is
// the unpadded base64url SHA-256 of a verifier, and the verifier follows in `Exchange`. If they do
// not match, the service refuses the code.
constexpr const char* kVerifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
constexpr const char* kChallenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";

// A 300x200 JPEG: warm stripes on blue, so the kept middle square shows in the screenshot.
std::string Portrait() {
    Image image{.width = 300, .height = 200, .format = PixelFormat::rgb8};
    image.pixels.resize(image.ExpectedSize());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Three bytes a pixel, rows without padding: the pixel at x 1, y 2 starts at byte (2 *
            // 300 + 1) * 3 = 1803.
            std::uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
            // Diagonal bands 20 pixels wide: x + y = 19 gives 0, a stripe; 20 gives 1, the blue
            // ground; 40 gives 2, a stripe again.
            const bool stripe = ((x + y) / 20) % 2 == 0;
            p[0] = stripe ? 242 : 47;
            p[1] = stripe ? 182 : 125;
            p[2] = stripe ? 50 : 225;
        }
    }
    const EncodedImage jpeg = ImageCodec::EncodeJpeg(image, 90);
    return std::string(jpeg.bytes.begin(), jpeg.bytes.end());
}

// Screenshots go where QV_SOCIAL_SCREENSHOTS names (the README's pictures), else into the test's own folder.
class BrowserLoginTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps googletest from running the test body, so no `DevToolsBrowser` is
        // built. The service and the listener, being members, exist already.
        if (!DevToolsBrowser::Available()) GTEST_SKIP() << "chromium is not installed (scripts/deps.sh installs it)";
        const char* folder = std::getenv("QV_SOCIAL_SCREENSHOTS");
        // An unset and an empty variable both mean the scratch folder. `Screenshot` opens its file
        // with a stream, which makes no folders, so a named folder must exist beforehand.
        screenshots_ = folder && *folder ? std::filesystem::path(folder) : scratch_.Path();
    }

    std::string AuthorizeUrl(const std::string& state) const {
        return service_.BaseUrl() + "oauth/authorize?" +
               UrlText::Query({{"response_type", "code"},
                               {"client_id", "quorvex"},
                               {"redirect_uri", Redirect()},
                               {"state", state},
                               {"code_challenge", kChallenge},
                               {"code_challenge_method", "S256"},
                               {"scope", "public_profile,user_friends,email"}});
    }
    std::string Redirect() const { return "http://127.0.0.1:" + std::to_string(listener_.Port()) + "/callback"; }

    // The request target of the redirect number `count`, once it has come.
    std::string AwaitRedirect(std::size_t count) {
        // 200 tries 100 ms apart make about 20 seconds. The empty string after that fails the
        // caller's check for `/callback?code=`.
        for (int tries = 0; tries < 200; ++tries) {
            const std::vector<std::string> targets = listener_.Targets();
            if (targets.size() >= count) return targets[count - 1];
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }
    json Exchange(const std::string& target) {
        std::smatch match;
        EXPECT_TRUE(std::regex_search(target, match, std::regex("[?&]code=([A-Za-z0-9_-]+)"))) << target;
        httplib::Client client("127.0.0.1", service_.Port());
        const httplib::Result reply = client.Post("/oauth/token",
                                                  UrlText::Query({{"grant_type", "authorization_code"},
                                                                  {"code", match[1].str()},
                                                                  {"redirect_uri", Redirect()},
                                                                  {"client_id", "quorvex"},
                                                                  {"code_verifier", kVerifier}}),
                                                  "application/x-www-form-urlencoded");
        EXPECT_TRUE(reply);
        EXPECT_EQ(reply->status, 200) << reply->body;
        return json::parse(reply->body);
    }
    // Presses Allow on the approval page, after a screenshot if `picture` names one. An ASSERT
    // that fails here ends just this method, not the test that called it; the test then stops at
    // its own check of the redirect.
    void Approve(DevToolsBrowser& browser, const std::string& picture) {
        ASSERT_TRUE(browser.WaitForPage(service_.BaseUrl() + "oauth/authorize")) << browser.Text();
        ASSERT_NE(browser.Text().find("Let the Quorvex game use your account?"), std::string::npos) << browser.Text();
        if (!picture.empty()) browser.Screenshot(screenshots_ / picture);
        browser.Press("button[value=allow]");
    }

    const qv::test::TempDirectory scratch_;
    std::filesystem::path screenshots_;
    SocialServiceUnderTest service_;
    LoopbackListener listener_;
};

TEST_F(BrowserLoginTest, ARealBrowserSignsUpLogsInApprovesAndTheCodeReachesTheLoopback) {
    DevToolsBrowser browser;
    browser.Navigate(AuthorizeUrl("first-state"));
    // With no session the service shows the login form at the authorize address itself, so the
    // address cannot tell login from approval; the page text does.
    ASSERT_TRUE(browser.WaitForPage(service_.BaseUrl() + "oauth/authorize"));
    ASSERT_NE(browser.Text().find("Log in to Quorvex"), std::string::npos) << browser.Text();
    browser.Screenshot(screenshots_ / "social-login.png");

    browser.Press("a[href^='/signup']");
    ASSERT_TRUE(browser.WaitForPage(service_.BaseUrl() + "signup"));
    browser.Type("username", "ana");
    browser.Type("name", "Ana Lima");
    browser.Type("first_name", "Ana");
    browser.Type("password", "correct horse battery");
    browser.Screenshot(screenshots_ / "social-signup.png");
    browser.Press("form button");
    // Signing up also logs in and leads back to the pending authorize request, so the approval
    // page comes without another `Navigate`.
    Approve(browser, "social-approve.png");

    const std::string first = AwaitRedirect(1);
    ASSERT_TRUE(first.starts_with("/callback?code=")) << first;
    EXPECT_NE(first.find("&state=first-state"), std::string::npos) << first;
    const json tokens = Exchange(first);
    ASSERT_TRUE(tokens.contains("access_token"));

    // Log out, then in again with the password, as a returning player does.
    browser.Navigate(service_.BaseUrl() + "account");
    ASSERT_TRUE(browser.WaitForPage(service_.BaseUrl() + "account"));
    browser.Press("form[action='/logout'] button");
    ASSERT_TRUE(browser.WaitForPage(service_.BaseUrl() + "login"));
    browser.Navigate(AuthorizeUrl("second-state"));
    ASSERT_TRUE(browser.WaitForPage(service_.BaseUrl() + "oauth/authorize"));
    browser.Type("username", "ana");
    browser.Type("password", "correct horse battery");
    browser.Press("form button");
    Approve(browser, "");

    const std::string second = AwaitRedirect(2);
    ASSERT_TRUE(second.starts_with("/callback?code=")) << second;
    EXPECT_NE(second.find("&state=second-state"), std::string::npos) << second;
    // The same user id shows that the password led back to the account made above and not to a new
    // one.
    EXPECT_EQ(Exchange(second)["user_id"], tokens["user_id"]);
    EXPECT_EQ(listener_.Targets().size(), 2u);

    // The avatar form sends the picture as a browser sends files; a friend's request waits on the page.
    const std::filesystem::path picture = scratch_.Path() / "avatar.jpg";
    std::ofstream(picture, std::ios::binary) << Portrait();
    browser.Navigate(service_.BaseUrl() + "account");
    ASSERT_TRUE(browser.WaitForPage(service_.BaseUrl() + "account"));
    browser.ChooseFile("input[type=file]", picture);
    browser.Press("form[action='/account/avatar'] button");
    // The notice is part of the awaited prefix because `account` alone already matches the page
    // the form was sent from, and the wait could end before the upload did.
    ASSERT_TRUE(browser.WaitForPage(service_.BaseUrl() + "account?notice=avatar")) << browser.Text();
    const std::string id = tokens["user_id"];
    ASSERT_TRUE(service_.Store().Avatar(id));
    // A second person in a client with its own session. Bo asks with the player's friend code, and
    // as the player has not asked back, it stays a request.
    TestBrowser bo(service_.Port());
    bo.SignUp("bob", "Bo Reis", "another password");
    bo.Get("/account");
    bo.Post("/account/friends", {{"csrf", bo.Csrf()}, {"code", service_.Store().FindAccount(id)->friendCode}});
    browser.Navigate(service_.BaseUrl() + "account");
    ASSERT_TRUE(browser.WaitForPage(service_.BaseUrl() + "account"));
    EXPECT_NE(browser.Text().find("Friend requests"), std::string::npos) << browser.Text();
    // `naturalWidth` comes from the decoded picture and is 0 when loading failed, so 128 shows
    // that the 300x200 upload was resized and that the browser could read it.
    EXPECT_EQ(browser.Evaluate("document.querySelector('img.avatar').naturalWidth"), 128);
    browser.Screenshot(screenshots_ / "social-account.png");
}

TEST_F(BrowserLoginTest, ASharedVideoPlaysAndASharedScoreShowsInTheBrowser) {
    TestBrowser api(service_.Port());
    api.SignUp("ana", "Ana Lima", "correct horse battery");
    const std::string token = json::parse(api.Post("/oauth/token", {{"grant_type", "password"},
                                                                    {"username", "ana"},
                                                                    {"password", "correct horse battery"},
                                                                    {"client_id", "quorvex"}})
                                              .body)["access_token"];
    // The picture a share shows is the game's; here it is the player's avatar, served by the same service.
    const std::string id = service_.Store().FindAccountByUsername("ana")->id;
    service_.Store().SetAvatar(id, AvatarPicture::FromUpload(Portrait()).png);
    std::ifstream file(QV_TEST_DATA "/social/run.webm", std::ios::binary);
    const std::string webm((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(webm.empty());
    // The body is the raw video, so title and score travel in the query; `%27` and `%20` make the
    // title `Ana's run`.
    const json video = json::parse(api.PostRaw("/graph/me/videos?title=Ana%27s%20run&score=4242", webm, "video/webm",
                                               {{"Authorization", "Bearer " + token}})
                                       .body);
    const json share = json::parse(
        api.PostRaw(
               "/graph/me/shares",
               UrlText::Query({{"title", "Brimlet"},
                               {"description", "Run and jump. My best is 4242 points"},
                               {"link", "https://play.example/quorvex?index=0"},
                               {"picture", service_.BaseUrl() + "graph/" + id + "/picture?g&width=128&height=128"}}),
               "application/x-www-form-urlencoded", {{"Authorization", "Bearer " + token}})
            .body);

    DevToolsBrowser browser;
    browser.Navigate(video["url"]);
    ASSERT_TRUE(browser.WaitForPage(video["url"]));
    // `Evaluate` waits for this promise. The metadata may be there already, and its event will not
    // come again, hence the look at `readyState` first. A load error gives -1 and ten seconds of
    // silence give -2: both are numbers and pass the type check, but fail the comparison with one
    // second.
    const json duration = browser.Evaluate(
        "new Promise(done => { const v = document.querySelector('video');"
        " if (v.readyState >= 1) done(v.duration); else { v.onloadedmetadata = () => done(v.duration);"
        " v.onerror = () => done(-1); setTimeout(() => done(-2), 10000); } })");
    ASSERT_TRUE(duration.is_number()) << duration.dump();
    EXPECT_NEAR(duration.get<double>(), 1.0, 0.2) << "the browser read the uploaded video";
    browser.Screenshot(screenshots_ / "social-video.png");

    browser.Navigate(share["url"]);
    ASSERT_TRUE(browser.WaitForPage(share["url"]));
    EXPECT_NE(browser.Text().find("My best is 4242 points"), std::string::npos);
    EXPECT_EQ(browser.Evaluate("document.querySelector('meta[property=\"og:title\"]').content"), "Brimlet");
    EXPECT_EQ(browser.Evaluate("document.querySelector('img.avatar').naturalWidth"), 128)
        << "the share shows its picture";
    browser.Screenshot(screenshots_ / "social-share.png");
}

}  // namespace
}  // namespace qv::web::test
