#include <gtest/gtest.h>

#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServiceProcess.h"
#include "e2e/HeadlessPlayer.h"
#include "online/BoardText.h"

namespace {

namespace fs = std::filesystem;

// Two copies of the shipped game, headless, race each other through a quorvex-rooms node of their own, the bot
// playing both: one lets go of its hero soon after the start and crashes first. Both report the same winner, and
// the race counters reach the web service's multiplayer board.
class OnlineRace : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-race-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        for (const char* player : {"a", "b"}) {
            fs::create_directories(directory / player / "store");
            qv::testing::SeedReturningPlayer(directory / player / "store");
        }
    }
    void TearDown() override { fs::remove_all(directory); }

    // Starts one racer; --race-for 0 steers all along. Its own device salt makes it a player of its own.
    pid_t StartRacer(const std::string& player, const std::string& rooms, const std::string& service,
                     const std::string& raceFor, const std::string& seed) const {
        const fs::path folder = directory / player;
        std::vector<std::string> command{"/usr/bin/env",
                                         "SDL_VIDEODRIVER=offscreen",
                                         "ALSOFT_DRIVERS=null",
                                         "LANGUAGE=en",
                                         "QV_DEVICE_SALT=race-" + player,
                                         QV_GAME_BINARY,
                                         "--headless",
                                         "--autoplay",
                                         "--race",
                                         "--seed",
                                         seed,
                                         "--seconds",
                                         "75",
                                         "--assets",
                                         std::string(QV_SOURCE_DIR) + "/assets",
                                         "--data-dir",
                                         (folder / "store").string(),
                                         "--rooms",
                                         rooms,
                                         "--service-url",
                                         service,
                                         "--report",
                                         (folder / "r.json").string()};
        if (raceFor != "0") {
            command.push_back("--race-for");
            command.push_back(raceFor);
        }
        return qv::testing::SpawnLogged(command, folder / "game.log");
    }
    nlohmann::json Report(const std::string& player) const {
        std::ifstream report(directory / player / "r.json");
        return report ? nlohmann::json::parse(report, nullptr, false) : nlohmann::json();
    }
    static std::vector<qv::BoardRow> MultiplayerBoard(const std::string& url) {
        httplib::Client client(url.substr(0, url.size() - 1));
        const auto reply =
            client.Post("/GetDataMultiplayerQV.php", httplib::Params{{"table", "useQuorvex"}, {"limit", "30"}});
        return reply ? qv::BoardText::Parse(reply->body) : std::vector<qv::BoardRow>{};
    }

    // The steady bot first; the careless one once the first has had the time to open its room, since two
    // searchers at the same moment could each open a room and wait there. Without a log to watch, a fixed wait.
    void RaceBetween(const std::string& url, const std::string& nodeA, const std::string& nodeB,
                     const fs::path& roomsLog) {
        const pid_t steady = StartRacer("a", nodeA, url, "0", "7");
        if (!roomsLog.empty()) {
            ASSERT_TRUE(WaitForConnection(roomsLog)) << "the first racer never connected; see " << roomsLog;
        } else {
            std::this_thread::sleep_for(std::chrono::seconds(8));
        }
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const pid_t careless = StartRacer("b", nodeB, url, "4", "8");
        ASSERT_NE(steady, 0);
        ASSERT_NE(careless, 0);
        for (const pid_t racer : {steady, careless}) {
            int status = 0;
            waitpid(racer, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the game.log files in " << directory;
        }

        const nlohmann::json a = Report("a");
        const nlohmann::json b = Report("b");
        ASSERT_TRUE(a.contains("race") && b.contains("race")) << a.dump() << "\n" << b.dump();
        EXPECT_EQ(a["errors"], nlohmann::json::array()) << a["errors"];
        EXPECT_EQ(b["errors"], nlohmann::json::array()) << b["errors"];
        EXPECT_EQ(a["race"]["resultShown"], true);
        EXPECT_EQ(b["race"]["resultShown"], true);
        EXPECT_EQ(a["race"]["won"], true) << "the bot that steers all along outlives the one that lets go";
        EXPECT_EQ(b["race"]["won"], false);
        EXPECT_EQ(a["autoplay"]["race"]["won"], true) << "the result the player saw";
        EXPECT_EQ(b["autoplay"]["race"]["won"], false);
        EXPECT_EQ(a["race"]["totalWin"], 1);
        EXPECT_EQ(b["race"]["totalWin"], 0);
        EXPECT_EQ(a["race"]["statusPost"], true) << "the winner's upload was accepted";
        EXPECT_EQ(b["race"]["statusPost"], true) << "the loser's upload was accepted";

        // The board lists who raced, most wins first: the winner with one win, the loser with none.
        const std::vector<qv::BoardRow> board = MultiplayerBoard(url);
        ASSERT_EQ(board.size(), 2u);
        EXPECT_EQ(board[0].score, "1");
        EXPECT_EQ(board[1].score, "0");
    }

    bool WaitForConnection(const fs::path& log) const {
        for (int tries = 0; tries < 600; ++tries) {
            std::ifstream in(log);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (text.find(" connect ") != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    fs::path directory;
};

TEST_F(OnlineRace, TwoBotsRaceTheOneThatCrashesFirstLosesAndTheBoardCountsBoth) {
    const qv::testing::ServiceProcess service(directory, (directory / "service.db").string());
    const qv::testing::RoomsProcess rooms(directory);
    const std::string url = service.WaitUrl();
    const std::string address = rooms.WaitAddress();
    ASSERT_FALSE(url.empty()) << "quorvex-service did not start; see " << (directory / "service.log");
    ASSERT_FALSE(address.empty()) << "quorvex-rooms did not start; see " << (directory / "rooms.log");
    RaceBetween(url, address, address, directory / "rooms.log");
}

// The same race with each player on another node of two sharing Redis (QV_TEST_ROOMS_NODES, started by the test
// services): the join is sent on to the node that holds the room.
TEST_F(OnlineRace, TwoBotsOnTwoNodesSharingRedisRaceAsOnOne) {
    const char* nodes = std::getenv("QV_TEST_ROOMS_NODES");
    if (nodes == nullptr || std::string(nodes).find(',') == std::string::npos)
        GTEST_SKIP() << "QV_TEST_ROOMS_NODES names no two nodes (scripts/test-services.sh starts them)";
    const std::string both = nodes;
    const qv::testing::ServiceProcess service(directory, (directory / "service.db").string());
    const std::string url = service.WaitUrl();
    ASSERT_FALSE(url.empty()) << "quorvex-service did not start; see " << (directory / "service.log");
    RaceBetween(url, both.substr(0, both.find(',')), both.substr(both.find(',') + 1), {});
}

}  // namespace
