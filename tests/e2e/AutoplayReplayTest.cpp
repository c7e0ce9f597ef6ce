/*
 * Starts the game binary as a child process to check that a recorded run replays to the same
 * outcome, that damaged or out-of-range recordings are refused, and that the bot can play the
 * shipped track and the tutorial. Run leaves the JSON report and the printed text in the fixture,
 * where the next Run overwrites them. The recording stays in the test's own directory between
 * runs, which is how one run hands it to the next. Exit status 0 means the program succeeded and 2
 * that it refused the recording.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/input/InputRecording.h"

namespace {

namespace fs = std::filesystem;

// Autoplayed runs of the shipped game from its first scene, recorded and replayed by the headless program.
class AutoplayReplay : public ::testing::Test {
protected:
    // The process id keeps tests running in parallel apart. Ids are reused, so whatever an earlier
    // process left under the same name is removed first.
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-replay-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    // The exit status; the report is read into report, what the program said into said.
    int Run(const std::string& arguments) {
        // The offscreen video and null sound drivers need no display or sound card, and the
        // timeout ends a game that hangs, which then shows as a non-zero status.
        const std::string command = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 200 " +
                                    std::string(QV_GAME_BINARY) + " --assets " + QV_SOURCE_DIR + "/assets " +
                                    arguments + " --report " + (directory / "r.json").string() + " > " +
                                    (directory / "out.txt").string() + " 2>&1";
        // A run that ends without writing a report must leave report null, not show the previous
        // run's.
        fs::remove(directory / "r.json");
        const int status = std::system(command.c_str());
        std::ifstream out(directory / "out.txt");
        said.assign(std::istreambuf_iterator<char>(out), {});
        std::ifstream stream(directory / "r.json");
        report = stream ? nlohmann::json::parse(stream) : nlohmann::json();
        // std::system gives a wait status, not an exit code. An end other than a normal exit
        // becomes -1, which no test accepts.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Recording() const { return (directory / "run.rec").string(); }
    // Sets a fact of the recording, sealed again as the game would: what a hostile file can hold.
    void Rewrite(const std::string& fact, const std::string& value) const {
        std::string text;
        {
            // The inner block closes the reader before the same file is truncated and written
            // below.
            std::ifstream in(Recording(), std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Drops the old seal, the last "checksum " and what follows it; Sealed adds one that fits
        // the changed body.
        std::string body = text.substr(0, text.rfind("checksum "));
        const std::size_t line = body.find("fact " + fact + " ");
        ASSERT_NE(line, std::string::npos) << fact;
        // Replaces up to the newline but keeps it, so "fact frames 30" becomes "fact frames -1"
        // and the next line is untouched.
        body.replace(line, body.find('\n', line) - line, "fact " + fact + " " + value);
        std::ofstream(Recording(), std::ios::binary | std::ios::trunc) << qv::InputRecording::Sealed(body);
    }

    fs::path directory;
    nlohmann::json report;
    std::string said;
};

TEST_F(AutoplayReplay, ARecordedMinuteReplaysToTheSameScoreCoinsAndDistance) {
    ASSERT_EQ(Run("--headless --autoplay --returning-player --seed 11 --seconds 60 --record " + Recording()), 0)
        << said;
    // A copy, because the replay's Run replaces report.
    const nlohmann::json recorded = report["outcome"];
    EXPECT_GT(std::stoi(recorded["score"].get<std::string>()), 100) << "the bot played a run";
    ASSERT_EQ(Run("--replay " + Recording()), 0) << said;
    // The program's own verdict comes first; the loop below then compares the facts independently
    // of it.
    EXPECT_EQ(report["replay"]["matches"], true) << report["replay"].dump();
    for (const char* fact : {"score", "coins", "distance", "status", "frames"})
        EXPECT_EQ(report["outcome"][fact], recorded[fact]) << fact;
    EXPECT_GT(report["replay"]["events"].get<int>(), 4) << "a tap to play and the moves of the run";
}

TEST_F(AutoplayReplay, ADamagedRecordingIsRefusedWithTheReason) {
    ASSERT_EQ(Run("--headless --autoplay --returning-player --seed 3 --seconds 8 --record " + Recording()), 0) << said;
    std::string text;
    {
        std::ifstream in(Recording(), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t seed = text.find("fact seed 3");
    ASSERT_NE(seed, std::string::npos);
    // "fact seed " is 10 characters long, so this is the digit 3. The text stays well formed, but
    // the checksum was made for the old digit.
    text[seed + 10] = '4';
    std::ofstream(Recording(), std::ios::binary | std::ios::trunc) << text;
    EXPECT_EQ(Run("--replay " + Recording()), 2);
    EXPECT_NE(said.find("--replay refused: the recording '" + Recording() + "' is damaged"), std::string::npos) << said;
}

TEST_F(AutoplayReplay, ARecordingThatNamesASceneByAPathOrLastsPastADayIsRefused) {
    fs::create_directories(directory / "elsewhere");
    fs::copy_file(std::string(QV_SOURCE_DIR) + "/assets/scenes/Demo.json", directory / "elsewhere" / "x.json");
    // The path leads to a scene file that exists, without its extension as in a scene name, so the
    // refusal cannot come from a missing file.
    const std::string outside =
        fs::relative(directory / "elsewhere" / "x", std::string(QV_SOURCE_DIR) + "/assets/scenes");
    // The limit is 86400 seconds at 60 frames each, 5184000 frames. The cases take the largest
    // signed 64-bit number, one frame past the limit, and a negative count, which is treated as
    // not stated.
    const struct {
        const char* fact;
        std::string value;
        std::string says;
    } cases[] = {
        {"scene", outside,
         "names the scene '" + outside + "', not a scene name (letters, digits, '_' and '-', at most 64; not a path)"},
        {"frames", "9223372036854775807",
         "says it lasted 9223372036854775807 frames, more than the 5184000 of the longest replay (a number of seconds "
         "from 0 to 86400)"},
        {"frames", "5184001", "says it lasted 5184001 frames"},
        {"frames", "-1", "does not say how many frames it lasted"},
    };
    for (const auto& c : cases) {
        // Recorded afresh for each case, since Rewrite changes the file in place.
        ASSERT_EQ(Run("--headless --scene Demo --seed 3 --seconds 0.5 --record " + Recording()), 0) << said;
        Rewrite(c.fact, c.value);
        EXPECT_EQ(Run("--replay " + Recording()), 2) << c.value;
        EXPECT_NE(said.find("--replay refused: the recording '" + Recording() + "' " + c.says), std::string::npos)
            << said;
    }
}

TEST_F(AutoplayReplay, AReplayStopsAtSecondsAndThenComparesNoEnd) {
    ASSERT_EQ(Run("--headless --autoplay --returning-player --seed 11 --seconds 3 --record " + Recording()), 0) << said;
    // At 60 frames a second the recording has 180 frames and this replay stops after 60. The
    // recorded end is never reached, so matches is null, neither true nor false.
    ASSERT_EQ(Run("--replay " + Recording() + " --seconds 1"), 0) << said;
    EXPECT_EQ(report["frames"], 60);
    EXPECT_TRUE(report["replay"]["matches"].is_null()) << report["replay"].dump();
    EXPECT_EQ(report["replay"]["recordedFrames"], 180);
    ASSERT_EQ(Run("--replay " + Recording() + " --seconds 10"), 0) << said;
    EXPECT_EQ(report["frames"], 180) << "a replay ends where its recording did";
    EXPECT_EQ(report["replay"]["matches"], true) << report["replay"].dump();
}

TEST_F(AutoplayReplay, TheBotTapsToPlayAndRunsTheShippedTrackWithoutACrash) {
    ASSERT_EQ(Run("--headless --autoplay --returning-player --seed 5 --seconds 45 --service-url http://127.0.0.1:9/"),
              0)
        << said;
    // With an empty address the message would have two spaces in a row, which is what this looks
    // for.
    EXPECT_EQ(said.find("Web request to  failed"), std::string::npos)
        << "the seeded player keeps the service's address";
    EXPECT_NE(said.find("Web request to http://127.0.0.1:9/"), std::string::npos) << said;
    EXPECT_EQ(report["outcome"]["status"], "2") << "still running";
    EXPECT_TRUE(report["autoplay"]["runs"].empty()) << report["autoplay"].dump();
    // Of the 45 seconds, fewer than 10 may pass outside the run.
    EXPECT_GT(report["autoplay"]["runningSeconds"].get<double>(), 35);
}

TEST_F(AutoplayReplay, TheBotDoesWhatTheFirstRunsTutorialAsks) {
    const fs::path script = directory / "s.txt";
    std::ofstream(script) << "wait 20\ndump Modules\n";
    // Without --returning-player the game starts as for a new player, so the tutorial is on.
    ASSERT_EQ(Run("--headless --autoplay --seed 5 --script " + script.string()), 0) << said;
    const nlohmann::json& modules = report["dumps"][0]["items"]["Modules"];
    // Left, right, up, down and the hoverboard, then the head start from the item bar, which ends it.
    EXPECT_EQ(modules["stepGuide"], 6);
    EXPECT_EQ(modules["gameGuide"], "NO");
    // A new player starts with 3 head starts, and the tutorial's last step spends one.
    EXPECT_EQ(modules["totalHeadStart"], 2);
    EXPECT_GT(modules["scorePlayer"].get<float>(), 0) << "the run scores once the tutorial is done";
}

}  // namespace
