/*
 * Runs the social login end to end twice with the same account: once with the state in the
 * redirect altered, which must leave the player logged out, and once untouched, which must log
 * them in. LogIn polls the network on the test thread while Approve plays the browser on a second
 * thread, because the login's answer depends on requests that thread makes. Both logins share the
 * one thread handle in the fixture, so it is joined before it is used again. The second login goes
 * on to a graph query and to checks on what was stored and what was logged.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ServiceProcess.h"
#include "SocialAccounts.h"
#include "platform/device/Log.h"
#include "platform/social/LoopbackRedirect.h"
#include "platform/social/SocialNetwork.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kPassword = "browser-login-1";

// The game's SDK against quorvex-service in its own process, the browser played by an HTTP client with a
// cookie: the authorization page asks for a login, the approval redirects to the game's loopback listener,
// and the code is exchanged for tokens that then open the graph.
class SocialLogin : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's directory.
        // Ids get reused, so leftovers under the same name are removed first.
        directory = fs::temp_directory_path() / ("quorvex-login-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory);
        qv::Prefs::Use(qv::KeyValueStore::OpenInMemory());
    }
    void TearDown() override {
        // Destroying a std::thread that is still joinable terminates the process, so the browser
        // is joined here even when an assertion left the test early.
        if (browserThread.joinable()) browserThread.join();
        qv::Prefs::Close();
        fs::remove_all(directory);
    }

    // Logs in on the page the game opened and approves; where the approval sent the browser, or a tampered
    // copy of it.
    void Approve(const std::string& url, const std::string& authorizeUrl, bool tamperState) {
        // The strings are captured by value because the thread outlives this call and the
        // references passed in.
        browserThread = std::thread([=, this] {
            qv::testing::ProviderBrowser browser(url);
            // The scheme's two slashes lie within the first eight characters for both http and
            // https, so a search from index 8 finds the slash that starts the path.
            const std::string path = authorizeUrl.substr(authorizeUrl.find('/', 8));
            const auto login = browser.Get(path);
            // A step that fails just ends the thread. Nothing is asserted here; the outcome is
            // judged on the test thread.
            if (!login || login->status != 200) return;
            // The hidden inputs of the page are posted back together with the typed fields, as a
            // browser submits a form.
            httplib::Params fields = qv::testing::ProviderBrowser::HiddenFields(login->body);
            fields.emplace("username", "cara");
            fields.emplace("password", kPassword);
            const auto loggedIn = browser.Post("/login", fields);
            if (!loggedIn || loggedIn->status != 303) return;
            const auto approve = browser.Get(loggedIn->get_header_value("Location"));
            if (!approve || approve->status != 200) return;
            httplib::Params decision = qv::testing::ProviderBrowser::HiddenFields(approve->body);
            decision.emplace("decision", "allow");
            const auto redirected = browser.Post("/oauth/authorize", decision);
            if (!redirected || redirected->status != 303) return;
            std::string location = redirected->get_header_value("Location");
            // Skips the six characters of "state=" and overwrites the next four, so "state=abcdef"
            // becomes "state=XXXXef": same length, different value, code untouched.
            if (tamperState) location.replace(location.find("state=") + 6, 4, "XXXX");
            const std::size_t pathStart = location.find('/', 8);
            httplib::Client loopback(location.substr(0, pathStart));
            const auto back = loopback.Get(location.substr(pathStart));
            redirectAnswered = back && back->status == 200;
        });
    }
    qv::SocialResult LogIn(qv::SocialNetwork& network) {
        qv::SocialResult result;
        bool called = false;
        network.LogInWithReadPermissions({"user_friends", "public_profile", "email"}, [&](const qv::SocialResult& r) {
            result = r;
            called = true;
        });
        // Waits for 3000 rounds of at least 5 ms, about 15 s, and stops as soon as the callback
        // has run.
        for (int i = 0; i < 3000 && !called; ++i) {
            network.Poll();
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_TRUE(called);
        return result;
    }

    fs::path directory;
    std::thread browserThread;
    std::atomic<bool> redirectAnswered{false};
};

TEST_F(SocialLogin, TheBrowserRoundTripEndsInTokensAndAForgedStateIsRefused) {
    const qv::testing::ServiceProcess service(directory, (directory / "service.db").string());
    const std::string url = service.WaitUrl();
    ASSERT_FALSE(url.empty()) << "quorvex-service did not start; see " << (directory / "service.log");
    qv::testing::ProviderBrowser(url).SignUp("cara", "Cara Diaz", "Cara", kPassword);

    // Created before the network object, so what both logins write is captured for the checks at
    // the end.
    const qv::LogCapture log;
    qv::SocialNetwork network;
    network.Configure({url, "quorvex", "", ""});
    // The opener captures this flag by reference, so clearing it later changes the second login
    // without installing a new opener.
    bool tamper = true;
    network.SetBrowserOpener([&](const std::string& authorize) {
        // Assigning to a joinable std::thread terminates the process, so the first login's browser
        // has to finish before the second starts.
        if (browserThread.joinable()) browserThread.join();
        Approve(url, authorize, tamper);
        return true;
    });
    const qv::SocialResult forged = LogIn(network);
    EXPECT_NE(forged.error.find("state does not match"), std::string::npos) << forged.error;
    EXPECT_FALSE(network.IsLoggedIn());

    tamper = false;
    const qv::SocialResult result = LogIn(network);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(redirectAnswered);
    ASSERT_TRUE(network.IsLoggedIn());
    std::string firstName;
    bool answered = false;
    network.API("/me?fields=first_name", qv::GraphMethod::get, [&](const qv::SocialResult& reply) {
        firstName = reply.resultDictionary.value("first_name", "");
        answered = true;
    });
    for (int i = 0; i < 1000 && !answered; ++i) {
        network.Poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(firstName, "Cara");
    const std::string refresh = qv::Prefs::GetString(qv::SocialNetwork::kRefreshTokenKey);
    // An empty token would make the search of the log below meaningless, so the test stops here
    // without one.
    ASSERT_FALSE(refresh.empty());
    EXPECT_FALSE(log.Contains(refresh)) << "the refresh token reached the log";
    EXPECT_FALSE(log.Contains("code=")) << log.Text();
}

}  // namespace
