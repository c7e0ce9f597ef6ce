#include <gtest/gtest.h>

#include <httplib.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "ServiceProcess.h"
#include "SocialAccounts.h"
#include "e2e/HeadlessPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "friends-and-rivals";

// Two players, each in a game process of their own on a store of their own, against one quorvex-service that
// is also their social network: they sign up, become friends, log in from the results page with the test
// account flag, and each then finds the other on the friends tab and among the rivals of the next run.
class SocialFriends : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-friends-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        for (const char* player : {"ana", "bochen"}) {
            fs::create_directories(directory / player / "store");
            qv::testing::SeedReturningPlayer(directory / player / "store", {.bestScore = 5000, .countryEnemy = 0});
        }
    }
    void TearDown() override { fs::remove_all(directory); }

    static std::string Token(httplib::Client& client, const std::string& username) {
        const auto reply = client.Post(
            "/oauth/token",
            httplib::Params{
                {"grant_type", "password"}, {"username", username}, {"password", kPassword}, {"client_id", "quorvex"}});
        EXPECT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no reply");
        return reply ? nlohmann::json::parse(reply->body).value("access_token", "") : "";
    }
    static nlohmann::json Graph(httplib::Client& client, const std::string& token, const std::string& path,
                                const httplib::Params* form = nullptr) {
        const httplib::Headers bearer{{"Authorization", "Bearer " + token}};
        const auto reply = form != nullptr ? client.Post(("/graph" + path).c_str(), bearer, *form)
                                           : client.Get(("/graph" + path).c_str(), bearer);
        EXPECT_TRUE(reply && reply->status == 200) << path << ": " << (reply ? reply->body : "no reply");
        return reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
    }
    // Each side sends the other's friend code; the second request makes them friends.
    static void MakeFriends(httplib::Client& client) {
        const std::string ana = Token(client, "ana");
        const std::string bo = Token(client, "bochen");
        const httplib::Params toBo{{"code", Graph(client, bo, "/me?fields=first_name").value("friend_code", "")}};
        const httplib::Params toAna{{"code", Graph(client, ana, "/me?fields=first_name").value("friend_code", "")}};
        EXPECT_EQ(Graph(client, ana, "/me/friends", &toBo).value("status", ""), "requested");
        EXPECT_EQ(Graph(client, bo, "/me/friends", &toAna).value("status", ""), "friends");
    }

    // Held to the wall clock: the script's waits must leave the provider time to answer (a password hash
    // takes real time however fast the headless frames run).
    nlohmann::json Play(const std::string& player, const std::string& url, const std::string& script) const {
        const fs::path folder = directory / player;
        const fs::path file = folder / "script.txt";
        std::ofstream(file) << script;
        const std::string command = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LANGUAGE=en timeout 200 " +
                                    std::string(QV_GAME_BINARY) + " --headless --real-time --seed 7 --assets " +
                                    QV_SOURCE_DIR + "/assets --data-dir " + (folder / "store").string() +
                                    " --service-url " + url + " --social-account " + player + ":" + kPassword +
                                    " --script " + file.string() + " --output " + folder.string() + " --report " +
                                    (folder / "r.json").string() + " > " + (folder / "game.log").string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "game.log");
        std::ifstream report(folder / "r.json");
        return nlohmann::json::parse(report);
    }
    static std::vector<std::string> Names(const nlohmann::json& board) {
        std::vector<std::string> names;
        for (const nlohmann::json& row : board) names.push_back(row["name"]);
        return names;
    }

    // The ranking page from the menu, its friends tab and the login prompt there pressed.
    static constexpr const char* kLogIn =
        "wait 4.5\nclick ButtonTopRun\nwait 1\nclick Friends\nwait 0.5\nclick Login\nwait 4\n"
        "dump Modules Results\nscreenshot friends.png\n";
    // A later launch, logged in from the stored session: the menu's reset loads the run's rivals from the
    // friends' scores; then the friends tab.
    static constexpr const char* kNextLaunch =
        "wait 6\ndump Modules\nclick ButtonTopRun\nwait 1\nclick Friends\nwait 3\ndump Modules Results\n"
        "screenshot friends.png\n";

    fs::path directory;
};

TEST_F(SocialFriends, EachSeesTheOtherOnTheFriendsTabAndAsARivalAndAShareBecomesAPage) {
    const qv::testing::ServiceProcess service(directory, (directory / "service.db").string(),
                                              {"--allow-password-grant"});
    const std::string url = service.WaitUrl();
    ASSERT_FALSE(url.empty()) << "quorvex-service did not start; see " << (directory / "service.log");
    qv::testing::ProviderBrowser(url).SignUp("ana", "Ana Lima", "Ana", kPassword);
    qv::testing::ProviderBrowser(url).SignUp("bochen", "Bo Chen", "Bo", kPassword);
    httplib::Client client(url.substr(0, url.size() - 1));
    MakeFriends(client);

    const nlohmann::json first = Play("bochen", url, kLogIn);
    ASSERT_EQ(first["dumps"].size(), 1u) << first["errors"];
    EXPECT_EQ(first["dumps"][0]["items"]["Results"]["loggedIn"], true);
    EXPECT_EQ(first["dumps"][0]["items"]["Modules"]["totalCoin"], 10000) << "the first login's bonus";

    const nlohmann::json ana = Play("ana", url, kLogIn);
    ASSERT_EQ(ana["dumps"].size(), 1u) << ana["errors"];
    // Equal scores: the board's order between them is the provider's.
    std::vector<std::string> both = Names(ana["dumps"][0]["items"]["Results"]["friendsBoard"]);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<std::string>{"Ana", "Bo"})) << ana["dumps"][0]["items"]["Results"].dump(1);

    for (const auto& [player, friendName] : {std::pair{"bochen", "Ana"}, std::pair{"ana", "Bo"}}) {
        const nlohmann::json next = Play(player, url, kNextLaunch);
        ASSERT_EQ(next["dumps"].size(), 2u) << next["errors"];
        const nlohmann::json& rivals = next["dumps"][0]["items"]["Modules"]["fbNameEnemy"];
        EXPECT_NE(std::find(rivals.begin(), rivals.end(), friendName), rivals.end()) << player << ": " << rivals;
        const nlohmann::json& results = next["dumps"][1]["items"]["Results"];
        const std::vector<std::string> friends = Names(results["friendsBoard"]);
        EXPECT_NE(std::find(friends.begin(), friends.end(), friendName), friends.end()) << player << ": " << results;
        EXPECT_EQ(next["dumps"][1]["items"]["Modules"]["totalCoin"], 10000) << "the bonus is paid once";
    }
    // Ana shares from the menu: the post becomes a page of the provider, opened in the browser, and her first
    // share unlocks the reward character.
    const nlohmann::json shared =
        Play("ana", url, "wait 4.5\nclick ButtonShare\nwait 0.8\nclick ButtonShareNow\nwait 3\ndump Modules\n");
    ASSERT_EQ(shared["dumps"].size(), 1u) << shared["errors"];
    const nlohmann::json& unlocked = shared["dumps"][0]["items"]["Modules"]["listHeroUnlock"];
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "002"), unlocked.end()) << unlocked;
    std::ifstream log(directory / "ana" / "game.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    std::smatch page;
    ASSERT_TRUE(std::regex_search(text, page, std::regex(R"re(would open (http://[^ ]+/s/[A-Za-z0-9_-]+))re"))) << text;
    const auto shownPage = client.Get(page[1].str().substr(url.size() - 1));
    ASSERT_TRUE(shownPage);
    EXPECT_EQ(shownPage->status, 200);
    EXPECT_NE(shownPage->body.find("og:title"), std::string::npos);
    EXPECT_NE(shownPage->body.find("5000"), std::string::npos) << "the score text";
    if (const char* keep = std::getenv("QV_E2E_PICTURES"); keep != nullptr && *keep != '\0')
        fs::copy_file(directory / "ana" / "friends.png", fs::path(keep) / "friends.png",
                      fs::copy_options::overwrite_existing);
}

}  // namespace
