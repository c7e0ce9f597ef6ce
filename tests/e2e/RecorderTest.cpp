/*
 * Runs the game binary as a process of its own, has a script make it record a video, and judges
 * the result from outside. The fixture seeds a returning player into a temporary folder before the
 * game starts; Play then hands the script over and returns the game's log. One test probes the
 * recorded file with ffprobe, the other starts a local service, signs an account up and follows
 * the address in the log to the uploaded video's page.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "ServiceProcess.h"
#include "SocialAccounts.h"
#include "e2e/HeadlessPlayer.h"

namespace {

namespace fs = std::filesystem;

// Collects standard output only. A command that cannot run gives empty text, on which the JSON
// parse in the caller throws, so the test still fails.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
        pclose(pipe);
    }
    return text;
}

// The shipped game, headless, the bot playing: the record control pressed once the run is under way, the
// stop control 30 s later; ffprobe reads the video the recorder wrote.
class Recorder : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-recorder-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory / "store");
        qv::testing::SeedReturningPlayer(directory / "store");
    }
    void TearDown() override { fs::remove_all(directory); }

    // The shipped game on the test store, headless; its log.
    std::string Play(const std::string& script, const std::string& options) const {
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before the game reads it.
        std::ofstream(directory / "script.txt") << script;
        // A hung game is ended by timeout, whose non-zero status then fails the check below.
        // TMPDIR and HOME point into the test's folder, and the two drivers need neither a display
        // nor a sound device.
        const std::string command =
            "env TMPDIR=" + directory.string() + " HOME=" + directory.string() +
            " SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 600 " + QV_GAME_BINARY + " --headless --seed 7 " +
            options + " --assets " + QV_SOURCE_DIR + "/assets --data-dir " + (directory / "store").string() +
            " --script " + (directory / "script.txt").string() + " --report " + (directory / "r.json").string() +
            " > " + (directory / "game.log").string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << "see " << directory / "game.log";
        std::ifstream log(directory / "game.log");
        return std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    }

    fs::path directory;
};

TEST_F(Recorder, AThirtySecondAutoplayedRunIsAVideoOfThirtySecondsAtThirtyFrames) {
    const std::string text =
        Play("wait 12\nclick ButtonRecord\nwait 30\nclick ButtonStopRecord\nwait 3\n", "--autoplay");
    std::vector<fs::path> videos;
    // The iterator throws when the folder does not exist, so a run that recorded nothing fails
    // here, before the count.
    for (const auto& entry : fs::directory_iterator(directory / "quorvex-recordings")) videos.push_back(entry.path());
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0].extension(), ".webm");

    // With -count_frames ffprobe decodes the streams and fills nb_read_frames with the frames
    // really present.
    const nlohmann::json probe = nlohmann::json::parse(
        Output("ffprobe -v error -count_frames -show_entries stream=codec_type,codec_name,width,height,r_frame_rate,"
               "nb_read_frames,sample_rate -show_entries format=duration -of json '" +
               videos[0].string() + "'"));
    ASSERT_EQ(probe["streams"].size(), 2u) << probe.dump(1);
    const nlohmann::json& video = probe["streams"][0];
    const nlohmann::json& sound = probe["streams"][1];
    EXPECT_EQ(video["codec_name"], "vp9");
    EXPECT_EQ(video["r_frame_rate"], "30/1");
    EXPECT_EQ(video["width"], 480);
    EXPECT_EQ(video["height"], 800);
    EXPECT_EQ(sound["codec_name"], "opus");
    EXPECT_EQ(sound["sample_rate"], "48000");
    // ffprobe writes the duration and the frame count as JSON strings, unlike width and height,
    // hence the conversions.
    const double seconds = std::stod(probe["format"]["duration"].get<std::string>());
    EXPECT_NEAR(seconds, 30.0, 0.1);
    // Frames the encoder could not keep up with are dropped and counted; the picture holds over the gap.
    const int frames = std::stoi(video["nb_read_frames"].get<std::string>());
    // Thirty seconds at 30 frames make 900, so 850 allows for about 50 dropped ones. The log line
    // is required first because its text explains a low count.
    const std::size_t counted = text.find("recorder: ");
    ASSERT_NE(counted, std::string::npos) << text;
    EXPECT_GE(frames, 850) << text.substr(counted, 80);
}

// A logged-in player records a moment of a run, leaves it from the pause dialog and uploads the video from the
// menu's share-video dialog; the provider serves its page.
TEST_F(Recorder, AnUploadedRunHasItsPageOnTheProvider) {
    // Lives until the test ends, since the page is fetched after the game has closed.
    const qv::testing::ServiceProcess service(directory, (directory / "service.db").string(),
                                              {"--allow-password-grant"});
    const std::string url = service.WaitUrl();
    ASSERT_FALSE(url.empty()) << "quorvex-service did not start; see " << (directory / "service.log");
    qv::testing::ProviderBrowser(url).SignUp("dana", "Dana Roy", "Dana", "recorded-run-1");
    const std::string text = Play(
        "wait 4.5\nclick ButtonTopRun\nwait 1\nclick Friends\nwait 0.5\nclick Login\nwait 3\nclick Home\nwait 1\n"
        "tap\nwait 3.6\nclick ButtonRecord\nwait 1\nclick ButtonStopRecord\nclick ButtonPause\nwait 0.5\n"
        "click ButtonHome\nwait 2\nclick ButtonUpVideo\nwait 0.8\nclick ButtonUpload\nwait 4\n",
        "--service-url " + url + " --social-account dana:recorded-run-1");
    std::smatch page;
    ASSERT_TRUE(std::regex_search(text, page, std::regex(R"re(would open (http://[^ ]+/v/[0-9]+))re"))) << text;
    const std::string pagePath = page[1].str().substr(url.size() - 1);
    httplib::Client client(url.substr(0, url.size() - 1));
    const auto shown = client.Get(pagePath);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status, 200) << pagePath;
    EXPECT_NE(shown->body.find("<video"), std::string::npos);
}

}  // namespace
