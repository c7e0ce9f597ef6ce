#include <gtest/gtest.h>

#include <httplib.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ServiceProcess.h"
#include "data/SavedTextForms.h"
#include "e2e/HeadlessPlayer.h"

namespace {

namespace fs = std::filesystem;

// The shipped game from its loading scene, headless, against a quorvex-service of its own: a run crashes, the
// offer is declined, the new best score goes up and the results page shows the country board the service
// answers.
class OnlineResults : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-online-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory / "store");
        SeedReturningPlayer();
    }
    void TearDown() override { fs::remove_all(directory); }

    // A player who has finished the tutorial and had the first-run bonus, so the first obstacle ends the run,
    // and who has no best score yet, so the run sets one.
    void SeedReturningPlayer() const { qv::testing::SeedReturningPlayer(directory / "store", {.bestScore = 0}); }
    static void PostScore(const std::string& url, const std::string& idUser, const std::string& name,
                          const std::string& score, const std::string& country) {
        httplib::Client client(url.substr(0, url.size() - 1));
        const auto reply = client.Post("/PostScoreQV.php", httplib::Params{{"table", "useQuorvex"},
                                                                           {"idUser", idUser},
                                                                           {"name", name},
                                                                           {"avatar", "Null"},
                                                                           {"score", score},
                                                                           {"country", country},
                                                                           {"win", "0"},
                                                                           {"lose", "0"},
                                                                           {"fail", "0"}});
        ASSERT_TRUE(reply) << "no answer from " << url;
        ASSERT_EQ(reply->body, "Done");
    }
    nlohmann::json Play(const std::string& serviceUrl, const std::string& script) const {
        const fs::path file = directory / "script.txt";
        std::ofstream(file) << script;
        const std::string command = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LANGUAGE=en timeout 200 " +
                                    std::string(QV_GAME_BINARY) + " --headless --seed 7 --assets " + QV_SOURCE_DIR +
                                    "/assets --data-dir " + (directory / "store").string() + " --service-url " +
                                    serviceUrl + " --script " + file.string() + " --output " + directory.string() +
                                    " --report " + (directory / "r.json").string() + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream report(directory / "r.json");
        return nlohmann::json::parse(report);
    }
    // Plays the run against the service on the given storage and checks the country board it ends on.
    void PlaysARunAndFindsItsRowOnTheCountryBoard(const std::string& database) {
        const qv::testing::ServiceProcess service(directory, database);
        const std::string url = service.WaitUrl();
        ASSERT_FALSE(url.empty()) << "quorvex-service did not start; see " << (directory / "service.log");
        PostScore(url, "e2e-rival-ahead", "Ahead", "987654", "US");
        PostScore(url, "e2e-rival-abroad", "Abroad", "5000", "VN");
        PostScore(url, "e2e-rival-behind", "Behind", "1", "US");

        const nlohmann::json report = Play(url, kRunToTheResults);
        ASSERT_EQ(report["dumps"].size(), 2u) << report.dump();
        const nlohmann::json& results = report["dumps"][1]["items"]["Results"];
        const float best = report["dumps"][1]["items"]["Modules"]["totalScore"];
        ASSERT_GT(best, 1) << "the run set a new best score";
        const std::string score = qv::SavedTextForms::CountText(best);
        EXPECT_EQ(results["shown"], true);
        EXPECT_EQ(results["statusPost"], true);
        EXPECT_EQ(results["country"], "US") << "an English first launch takes the United States";
        const nlohmann::json expected = nlohmann::json::array({
            {{"index", "1"}, {"name", "Ahead"}, {"score", "987654"}},
            {{"index", "2"}, {"name", "No name"}, {"score", score}},
            {{"index", "3"}, {"name", "Behind"}, {"score", "1"}},
        });
        EXPECT_EQ(results["countryBoard"], expected) << results.dump(1);
        EXPECT_TRUE(fs::is_regular_file(directory / "results.png"));
        if (const char* keep = std::getenv("QV_E2E_PICTURES"); keep != nullptr && *keep != '\0')
            fs::copy_file(directory / "results.png", fs::path(keep) / "results.png",
                          fs::copy_options::overwrite_existing);
    }

    // The loading scene, the menu, a tap, the crash on the first obstacle of the seeded run, the offer declined,
    // the new-best page tapped on and the results page once its boards have arrived.
    static constexpr const char* kRunToTheResults =
        "wait 4\ndump Modules\ntap\nwait 7\nclick Backdrop\nwait 1.5\nclick TapToContinue\nwait 3\n"
        "dump Modules Results\nscreenshot results.png\n";

    fs::path directory;
};

TEST_F(OnlineResults, OnSqlite) { PlaysARunAndFindsItsRowOnTheCountryBoard((directory / "service.db").string()); }

TEST_F(OnlineResults, OnPostgres) {
    const char* connection = std::getenv("QV_TEST_POSTGRES");
    if (connection == nullptr || *connection == '\0') {
        if (std::getenv("CI")) FAIL() << "QV_TEST_POSTGRES is not set: test.sh starts the cluster";
        GTEST_SKIP() << "QV_TEST_POSTGRES is not set (test.sh sets it)";
    }
    PlaysARunAndFindsItsRowOnTheCountryBoard(connection);
}

}  // namespace
