/*
 * Starts the real game binary in child processes and judges it from outside, by exit status, JSON
 * report, written pictures and leftover files. A test usually writes a script into its own
 * temporary folder, passes the script's path to the program, and reads the report back once the
 * run is over. The tests expect status 2 for refused options or scripts, and 1 for a run that
 * logged errors or could not write its report. The report path stays the same within a test, so a
 * report must be read before the next run that writes one.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/image/ImageCodec.h"

namespace {

namespace fs = std::filesystem;

const std::string kSourceAssets = std::string(QV_SOURCE_DIR) + "/assets";

// Runs a program as a player's shell would, from folder, and returns its exit status. A run that would
// never end is stopped and counts as status 124.
int RunIn(const fs::path& folder, const std::string& environment, const std::string& program,
          const std::string& arguments) {
    // The shell parses the whole line, so an argument written as '' reaches the program as an
    // empty string. The environment text goes to env and may hold options such as -u QV_ASSETS as
    // well as NAME=value pairs. Output is discarded, which leaves the status and the written files
    // as evidence.
    const std::string command = "cd " + folder.string() + " && env " + environment + " timeout 120 " + program + " " +
                                arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code: on Linux an exit with 2 arrives as 512.
    // A shell ended by a signal gives -1, which matches no status expected here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Passes the assets folder explicitly, so tests of how the program finds its assets by itself must
// call RunIn instead.
int RunGame(const std::string& arguments) {
    return RunIn(fs::current_path(), "", QV_GAME_BINARY, "--headless --assets " + kSourceAssets + " " + arguments);
}

class HeadlessProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        // Clearing the folder first removes what an earlier process with the same id may have
        // left.
        directory = fs::temp_directory_path() / ("quorvex-e2e-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }
    // Binary mode keeps the bytes exactly as given, which the invalid UTF-8 test needs. The
    // temporary stream closes at the end of its statement, so the file is complete before a
    // program is started on it. Writing the same name again replaces the file.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(directory / name, std::ios::binary) << text;
        return (directory / name).string();
    }
    // Starts with a space so that it can be appended straight to other arguments.
    std::string Report() const { return " --report " + (directory / "report.json").string(); }
    // A missing or malformed report makes parse throw, which fails the test.
    nlohmann::json ReadReport() const {
        std::ifstream stream(directory / "report.json");
        return nlohmann::json::parse(stream);
    }
    // A copy of the shipped assets to break or change.
    fs::path CopyAssets(const fs::path& to) const {
        // fs::copy creates only the last level of a missing target folder, so the parents have to
        // be made first. The contents of the source folder land directly in the target.
        fs::create_directories(to);
        fs::copy(kSourceAssets, to, fs::copy_options::recursive);
        return to;
    }
    // Changes the first match only. The assertion catches shipped text that no longer contains the
    // pattern, but it leaves just this function: the failure is recorded and the calling test goes
    // on.
    static void Replace(const fs::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(file);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(file) << text;
    }

    // The share of a picture's pixels that are black; 1 when it cannot be read.
    static double BlackShare(const fs::path& picture) {
        std::ifstream file(picture, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const qv::DecodedImage decoded = qv::ImageCodec::Decode(bytes);
        EXPECT_TRUE(decoded.Ok()) << picture << ": " << decoded.error;
        // A share of 1 also fails the callers' check for less than 0.01.
        if (!decoded.Ok()) return 1;
        const qv::Image& image = decoded.image;
        const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
        // The channel count follows from the buffer size: 100 x 50 pixels in 20000 bytes give 4.
        // The loop steps by it and reads the first three, so a picture needs at least three
        // channels.
        const std::size_t channels = image.pixels.size() / pixels;
        std::size_t black = 0;
        for (std::size_t at = 0; at < image.pixels.size(); at += channels) {
            // The comparison adds 0 or 1. All three channels must be below 16, so a dark blue of
            // 0, 0, 40 does not count as black.
            black += image.pixels[at] < 16 && image.pixels[at + 1] < 16 && image.pixels[at + 2] < 16;
        }
        return static_cast<double>(black) / static_cast<double>(pixels);
    }

    fs::path directory;
};

TEST_F(HeadlessProgram, RunsTheDemoScriptToItsEndAndReportsWhatItDumped) {
    const std::string script = Write("demo.txt", "dump Orbit\nwait 2.5\ndump Orbit\n");
    ASSERT_EQ(RunGame("--scene Demo --seed 7 --seconds 3 --script " + script + Report()), 0);
    const nlohmann::json report = ReadReport();
    // Three seconds at 60 frames a second; the script's own waits end at 2.5, so --seconds sets
    // the length here.
    EXPECT_EQ(report["frames"], 180);
    ASSERT_EQ(report["dumps"].size(), 2u);
    EXPECT_EQ(report["dumps"][1]["items"]["Orbit"]["components"][0]["laps"], 1);
    EXPECT_EQ(report["dumps"][1]["items"]["Orbit"]["children"][0]["active"], true);
}

TEST_F(HeadlessProgram, TheDemoSceneIsSeenThroughACamera) {
    const std::string script = Write("look.txt", "wait 0.5\nscreenshot look.png\n");
    ASSERT_EQ(RunGame("--scene Demo --script " + script + " --output " + directory.string()), 0);
    EXPECT_LT(BlackShare(directory / "look.png"), 0.01) << "more than 1% of the frame is black";
}

TEST_F(HeadlessProgram, TheHeadlessDemosFirstPictureShowsTheMenu) {
    ASSERT_EQ(RunGame("--autoplay --returning-player --seed 7 --seconds 4 --script autoplay.txt --output " +
                      directory.string()),
              0);
    EXPECT_LT(BlackShare(directory / "autoplay-menu.png"), 0.01) << "the picture fell between the loading and the menu";
}

TEST_F(HeadlessProgram, EveryPowerUpRunsFromItsPickUpToItsEnd) {
    ASSERT_EQ(RunGame("--scene PowerUpRun --seed 5 --seconds 90 --script powerups.txt" + Report()), 0);
    const nlohmann::json dumps = ReadReport()["dumps"];
    ASSERT_EQ(dumps.size(), 15u);
    // Dumps are addressed by their order in the shipped script, so adding or removing a dump there
    // shifts the indices below.
    const auto powerUps = [&](std::size_t i) { return dumps[i]["items"]["PowerUps"]; };
    const auto height = [&](std::size_t i) { return dumps[i]["items"]["Hero"]["position"][1].get<float>(); };
    constexpr int kPlay = 2;
    constexpr int kFlyScene = 4;
    // Jetpack: high up during its countdown, back on the ground after it with the airborne coins.
    EXPECT_TRUE(powerUps(0)["useRocket"]);
    EXPECT_GT(height(0), 15.0f);
    EXPECT_FALSE(powerUps(1)["useRocket"]);
    EXPECT_GT(powerUps(1)["coinPlayer"].get<int>(), 10);
    EXPECT_NEAR(height(1), 0.0f, 0.1f);
    // Trampoline, then the cable ride: each flies and ends on the ground.
    EXPECT_TRUE(powerUps(2)["useJumper"]);
    EXPECT_FALSE(powerUps(3)["useJumper"]);
    EXPECT_TRUE(powerUps(4)["useCable"]);
    EXPECT_FALSE(powerUps(5)["useCable"]);
    EXPECT_NEAR(height(5), 0.0f, 0.1f);
    // The hoverboard takes the crash: the run goes on without it.
    EXPECT_TRUE(powerUps(6)["useSkis"]);
    EXPECT_FALSE(powerUps(7)["useSkis"]);
    EXPECT_EQ(powerUps(7)["statusGame"], kPlay);
    // The magnet pulls two lines of eleven from the other lanes.
    EXPECT_TRUE(powerUps(8)["useMagnet"]);
    // Dump 7 is the baseline. Two lines of eleven make 22 coins, so the bound of 20 allows two to
    // be missed.
    EXPECT_GE(powerUps(8)["coinPlayer"].get<int>() - powerUps(7)["coinPlayer"].get<int>(), 20);
    // The multiplier doubles and its end halves again.
    EXPECT_EQ(powerUps(9)["xPointPlayer"], 2);
    EXPECT_EQ(powerUps(10)["xPointPlayer"], 1);
    // The balloon flies above the track and lands.
    EXPECT_EQ(powerUps(11)["statusGame"], kFlyScene);
    EXPECT_GT(height(11), 10.0f);
    EXPECT_EQ(powerUps(12)["statusGame"], kPlay);
    // The bonus road is run, its reward box pays, and the normal track comes back.
    EXPECT_TRUE(powerUps(13)["useBonus"]);
    EXPECT_FALSE(powerUps(14)["useBonus"]);
    EXPECT_EQ(powerUps(14)["statusGame"], kPlay);
    // Sums four balances, so the check holds whichever of them the reward box pays into.
    const auto rewards = [&](std::size_t i) {
        const nlohmann::json p = powerUps(i);
        return p["totalKey"].get<int>() + p["totalSkis"].get<int>() + p["totalHeadStart"].get<int>() +
               p["totalScoreBooster"].get<int>();
    };
    EXPECT_GT(rewards(14), rewards(13));
}

// Let go at the landing, the balloon rises where the hero stood instead of scrolling back through the camera.
TEST_F(HeadlessProgram, TheBalloonLetGoAtTheLandingRisesAheadOfTheCamera) {
    const std::string script = Write("balloon.txt",
                                     "wait 1\nspawn balloon 0 25\nwait 13.5\ndump PowerUps HotAirBalloon\nwait 0.5\n"
                                     "dump HotAirBalloon\n");
    ASSERT_EQ(RunGame("--scene PowerUpRun --script " + script + Report()), 0);
    const nlohmann::json dumps = ReadReport()["dumps"];
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_EQ(dumps[0]["items"]["PowerUps"]["statusGame"], 2) << "landed";
    const auto position = [&](std::size_t i) { return dumps[i]["items"]["HotAirBalloon"]["position"]; };
    // The dumps are half a second apart, so the balloon must climb by more than 1 unit in that
    // time.
    EXPECT_GT(position(1)[1].get<float>(), position(0)[1].get<float>() + 1.0f);
    for (const std::size_t i : {0u, 1u})
        EXPECT_NEAR(position(i)[2].get<float>(), 0.0f, 0.5f) << "not carried by the track";
}

TEST_F(HeadlessProgram, AScriptErrorNamesTheLineAndFailsTheRun) {
    const std::string script = Write("bad.txt", "wait 1\nfly away\n");
    EXPECT_EQ(RunGame("--scene Demo --script " + script + Report()), 2);
    EXPECT_EQ(ReadReport()["errors"][0], "script line 2: unknown command 'fly'");
}

TEST_F(HeadlessProgram, TheTrackDemoScrollsScoresAndTakesAPictureIntoTheOutputFolder) {
    const std::string script = Write("track.txt", "wait 2\ndump Modules\nscreenshot city/track.png\n");
    // Neither this folder nor its city subfolder is created here; the program has to make both.
    const fs::path output = directory / "pictures";
    ASSERT_EQ(RunGame("--scene TrackDemo --seed 3 --script " + script + " --output " + output.string() + Report()), 0);
    const nlohmann::json report = ReadReport();
    const nlohmann::json modules = report["dumps"][0]["items"]["Modules"];
    EXPECT_EQ(modules["statusGame"], 2);
    EXPECT_GT(modules["scorePlayer"].get<float>(), 0.0f);
    const fs::path picture = output / "city" / "track.png";
    EXPECT_EQ(report["screenshots"][0], picture.string());
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_GT(fs::file_size(picture), 10000u);
}

TEST_F(HeadlessProgram, AScreenshotCannotBeWrittenOutsideTheOutputFolder) {
    // Covers both ways out of the folder: climbing with .. and an absolute path.
    for (const std::string name : {"../escaped.png", "/tmp/escaped.png"}) {
        const std::string script = Write("escape.txt", "screenshot " + name + "\n");
        EXPECT_EQ(RunGame("--scene Demo --script " + script + " --output " + (directory / "out").string() + Report()),
                  2)
            << name;
        EXPECT_NE(ReadReport()["errors"][0].get<std::string>().find("output folder"), std::string::npos) << name;
    }
    EXPECT_FALSE(fs::exists(directory / "escaped.png"));
}

TEST_F(HeadlessProgram, WithNoSceneTheRunStartsTheFirstListedScene) {
    ASSERT_EQ(RunGame("--seconds 0.5" + Report()), 0);
    EXPECT_EQ(ReadReport()["scene"], "Loading");
    // Half a second at 60 frames a second.
    EXPECT_EQ(ReadReport()["frames"], 30);
}

TEST_F(HeadlessProgram, ARunWithNothingToDoOrAnEmptyFolderNameIsAUsageError) {
    EXPECT_EQ(RunGame(""), 2);
    EXPECT_EQ(RunGame("--seconds 1 --data-dir ''"), 2);
    EXPECT_EQ(RunGame("--fly"), 2);
}

TEST_F(HeadlessProgram, WithoutDataDirTheRunUsesAFreshStoreThatGoesWhenItEnds) {
    const fs::path temporary = directory / "tmp";
    fs::create_directories(temporary);
    // Home, data and temporary folders all point into the test's folder, so anything the run
    // leaves in them can be seen afterwards.
    const std::string environment = "HOME=" + (directory / "home").string() +
                                    " XDG_DATA_HOME=" + (directory / "xdg").string() + " TMPDIR=" + temporary.string();
    ASSERT_EQ(RunIn(directory, environment, QV_GAME_BINARY, "--headless --scene TrackDemo --seconds 0.5"), 0);
    EXPECT_FALSE(fs::exists(directory / "xdg" / "quorvex"));
    EXPECT_FALSE(fs::exists(directory / "home" / ".local"));
    EXPECT_TRUE(fs::is_empty(temporary));
}

TEST_F(HeadlessProgram, FindsItsAssetsWhereverItIsStarted) {
    // This script only has to run; the working folder holds no assets and QV_ASSETS is unset, so
    // the program must locate them itself.
    const std::string script = Write("w.txt", "wait 0.1\n");
    ASSERT_EQ(RunIn(directory, "-u QV_ASSETS", QV_GAME_BINARY, "--headless --scene Demo --script " + script), 0);
    // A shipped script is found by its name alone.
    ASSERT_EQ(RunIn(directory, "-u QV_ASSETS", QV_GAME_BINARY, "--headless --scene Demo --script demo.txt" + Report()),
              0);
    EXPECT_EQ(ReadReport()["dumps"].size(), 3u);
}

TEST_F(HeadlessProgram, AnInstalledCopyTakesItsAssetsFromBesideIt) {
    const fs::path prefix = directory / "prefix";
    fs::create_directories(prefix / "bin");
    std::error_code linked;
    // A hard link avoids copying the binary but cannot cross file systems; the error code overload
    // reports that without throwing, and the copy takes over.
    fs::create_hard_link(QV_GAME_BINARY, prefix / "bin" / "quorvex", linked);
    if (linked) fs::copy_file(QV_GAME_BINARY, prefix / "bin" / "quorvex");
    const fs::path assets = CopyAssets(prefix / "share" / "quorvex" / "assets");
    // With the first three scenes removed, HeroRun heads the copied list. The reported scene thus
    // shows which assets were used: the source tree would give Loading.
    Replace(assets / "scenes.json", "\"Loading\", \"MainGame\", \"TrackDemo\", ", "");
    ASSERT_EQ(
        RunIn(directory, "-u QV_ASSETS", (prefix / "bin" / "quorvex").string(), "--headless --seconds 0.1" + Report()),
        0);
    EXPECT_EQ(ReadReport()["scene"], "HeroRun");
}

TEST_F(HeadlessProgram, WaitsAddUpToTheScriptedTime) {
    // Guards against rounding each wait to whole frames. A wait of 0.01 is 0.6 of a frame, so 100
    // of them are one second or 60 frames, while rounding each up would give 100. Likewise 30 x
    // 0.025 is 0.75 seconds, or 45 frames, and 7 x 0.3 is 2.1 seconds, or 126.
    const struct {
        const char* wait;
        int times;
        int frames;
    } cases[] = {{"0.01", 100, 60}, {"0.025", 30, 45}, {"0.3", 7, 126}};
    for (const auto& c : cases) {
        std::string text;
        for (int i = 0; i < c.times; ++i) text += std::string("wait ") + c.wait + "\n";
        ASSERT_EQ(RunGame("--scene Demo --script " + Write("waits.txt", text) + Report()), 0) << c.wait;
        EXPECT_EQ(ReadReport()["frames"], c.frames) << c.times << " x wait " << c.wait;
    }
}

TEST_F(HeadlessProgram, ATimeThatIsNotASaneNumberOfSecondsIsRefusedNamingTheLine) {
    // 86401 is one past the accepted maximum, and 1e30 is finite but far beyond it. The same
    // values must also be refused as --seconds.
    for (const std::string seconds : {"inf", "1e30", "nan", "-1", "86401"}) {
        const std::string script = Write("time.txt", "wait 0.5\nwait " + seconds + "\n");
        EXPECT_EQ(RunGame("--scene Demo --script " + script + Report()), 2) << seconds;
        EXPECT_EQ(ReadReport()["errors"][0],
                  "script line 2: wait needs a number of seconds from 0 to 86400, not '" + seconds + "'");
        EXPECT_EQ(RunGame("--scene Demo --seconds " + seconds), 2) << seconds;
    }
}

TEST_F(HeadlessProgram, ErrorsLoggedDuringTheRunGoIntoTheReportAndFailIt) {
    const std::string script = Write("scene.txt", "wait 1\ntrack scene 99999\nwait 1\n");
    EXPECT_EQ(RunGame("--scene TrackDemo --script " + script + Report()), 1);
    const nlohmann::json report = ReadReport();
    ASSERT_EQ(report["errors"].size(), 1u);
    EXPECT_EQ(report["errors"][0], "track: scene 99999 is not in the pool");
    // Both one-second waits ran, so a logged error fails the run without cutting it short.
    EXPECT_EQ(report["frames"], 120);

    const fs::path assets = CopyAssets(directory / "broken");
    // The error expected below asks for at least 21, one more than the 20 written here.
    Replace(assets / "scenes" / "TrackDemo.json", "\"maxShowTerrainFront\": 5", "\"maxShowTerrainFront\": 20");
    EXPECT_EQ(RunIn(directory, "", QV_GAME_BINARY,
                    "--headless --assets " + assets.string() + " --scene TrackDemo --seconds 2" + Report()),
              1);
    const nlohmann::json broken = ReadReport();
    ASSERT_FALSE(broken["errors"].empty());
    EXPECT_NE(broken["errors"][0].get<std::string>().find("needs at least 21"), std::string::npos)
        << broken["errors"][0];
}

TEST_F(HeadlessProgram, AnUnreadableScriptOrReportIsAClearFailure) {
    const std::string invalid = Write("invalid.txt", "wait 0.5\ndump \xff\xfe\n");
    EXPECT_EQ(RunGame("--scene Demo --script " + invalid + Report()), 2);
    EXPECT_EQ(ReadReport()["errors"][0], "script line 2: not valid UTF-8");

    EXPECT_EQ(RunGame("--scene Demo --script " + directory.string() + Report()), 2);
    EXPECT_EQ(ReadReport()["errors"][0], "script '" + directory.string() + "' is a folder, not a file");

    // /dev/full can be opened but fails writes for lack of space, so the run itself is fine and
    // only storing the report fails.
    EXPECT_EQ(RunGame("--scene Demo --seconds 0.5 --report /dev/full"), 1);
}

TEST_F(HeadlessProgram, APipeAsTheScriptIsRefusedAtOnceRatherThanWaitedFor) {
    const fs::path pipe = directory / "script.fifo";
    // Opening a pipe for reading blocks until a writer appears, and none does here; a program that
    // tried would be stopped by the timeout with 124 instead of returning 2.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(RunGame("--scene Demo --script " + pipe.string() + Report()), 2);
    EXPECT_EQ(ReadReport()["errors"][0],
              "script '" + pipe.string() + "' is not a regular file (a pipe or a device), so it is not read");
}

TEST_F(HeadlessProgram, ASceneNameThatIsAPathIsAUsageError) {
    fs::create_directories(directory / "elsewhere");
    // The scene file really exists at the relative path, so the refusal is due to the name being a
    // path and not to a missing file.
    fs::copy_file(kSourceAssets + "/scenes/Demo.json", directory / "elsewhere" / "x.json");
    const fs::path outside = fs::relative(directory / "elsewhere" / "x", kSourceAssets + "/scenes");
    ASSERT_TRUE(outside.string().starts_with("../")) << outside;
    EXPECT_EQ(RunGame("--scene " + outside.string() + " --seconds 0.1" + Report()), 2);
    EXPECT_FALSE(fs::exists(directory / "report.json")) << "refused before anything runs";
}

}  // namespace
