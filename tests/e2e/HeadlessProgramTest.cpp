#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the real program as a player's shell would and returns its exit status.
int RunGame(const std::string& arguments) {
    const std::string command = std::string(QV_GAME_BINARY) + " --headless --assets " + QV_SOURCE_DIR + "/assets " +
                                arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HeadlessProgram : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-e2e-" + std::to_string(::getpid()));
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(directory / name) << text;
        return (directory / name).string();
    }
    nlohmann::json ReadReport() const {
        std::ifstream stream(directory / "report.json");
        return nlohmann::json::parse(stream);
    }

    fs::path directory;
};

TEST_F(HeadlessProgram, RunsTheDemoScriptToItsEndAndReportsWhatItDumped) {
    const std::string script = Write("demo.txt", "dump Orbit\nwait 2.5\ndump Orbit\n");
    ASSERT_EQ(RunGame("--scene Demo --seed 7 --seconds 3 --script " + script + " --report " + (directory / "report.json").string() +
                      " --data-dir " + (directory / "data").string()),
              0);
    const nlohmann::json report = ReadReport();
    EXPECT_EQ(report["frames"], 180);
    ASSERT_EQ(report["dumps"].size(), 2u);
    EXPECT_EQ(report["dumps"][1]["items"]["Orbit"]["components"][0]["laps"], 1);
    EXPECT_EQ(report["dumps"][1]["items"]["Orbit"]["children"][0]["active"], true);
}

TEST_F(HeadlessProgram, AScriptErrorNamesTheLineAndFailsTheRun) {
    const std::string script = Write("bad.txt", "wait 1\nfly away\n");
    EXPECT_EQ(RunGame("--scene Demo --script " + script + " --report " + (directory / "report.json").string()), 2);
    EXPECT_EQ(ReadReport()["errors"][0], "script line 2: unknown command 'fly'");
}

TEST_F(HeadlessProgram, TheTrackDemoScrollsScoresAndTakesAPicture) {
    const std::string picture = (directory / "track.png").string();
    const std::string script = Write("track.txt", "wait 2\ndump Modules\nscreenshot " + picture + "\n");
    ASSERT_EQ(RunGame("--scene TrackDemo --seed 3 --script " + script + " --report " + (directory / "report.json").string() +
                      " --data-dir " + (directory / "data").string()),
              0);
    const nlohmann::json modules = ReadReport()["dumps"][0]["items"]["Modules"];
    EXPECT_EQ(modules["statusGame"], 2);
    EXPECT_GT(modules["scorePlayer"].get<float>(), 0.0f);
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_GT(fs::file_size(picture), 10000u);
}

TEST_F(HeadlessProgram, AnUnknownOptionIsAUsageError) { EXPECT_EQ(RunGame("--fly"), 2); }

}  // namespace
