#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/HeadlessPlayer.h"

namespace {

namespace fs = std::filesystem;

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

    fs::path directory;
};

TEST_F(Recorder, AThirtySecondAutoplayedRunIsAVideoOfThirtySecondsAtThirtyFrames) {
    std::ofstream(directory / "script.txt") << "wait 12\nclick ButtonRecord\nwait 30\nclick ButtonStopRecord\nwait 3\n";
    const std::string command = "env TMPDIR=" + directory.string() +
                                " SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 600 " + QV_GAME_BINARY +
                                " --headless --autoplay --seed 7 --assets " + QV_SOURCE_DIR + "/assets --data-dir " +
                                (directory / "store").string() + " --script " + (directory / "script.txt").string() +
                                " --report " + (directory / "r.json").string() + " > " + (directory / "game.log").string() +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << directory / "game.log";
    std::vector<fs::path> videos;
    for (const auto& entry : fs::directory_iterator(directory / "quorvex-recordings")) videos.push_back(entry.path());
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0].extension(), ".webm");

    const nlohmann::json probe = nlohmann::json::parse(Output(
        "ffprobe -v error -count_frames -show_entries stream=codec_type,codec_name,width,height,r_frame_rate,"
        "nb_read_frames,sample_rate -show_entries format=duration -of json '" + videos[0].string() + "'"));
    ASSERT_EQ(probe["streams"].size(), 2u) << probe.dump(1);
    const nlohmann::json& video = probe["streams"][0];
    const nlohmann::json& sound = probe["streams"][1];
    EXPECT_EQ(video["codec_name"], "vp9");
    EXPECT_EQ(video["r_frame_rate"], "30/1");
    EXPECT_EQ(video["width"], 480);
    EXPECT_EQ(video["height"], 800);
    EXPECT_EQ(sound["codec_name"], "opus");
    EXPECT_EQ(sound["sample_rate"], "48000");
    const double seconds = std::stod(probe["format"]["duration"].get<std::string>());
    EXPECT_NEAR(seconds, 30.0, 0.1);
    // Frames the encoder could not keep up with are dropped and counted; the picture holds over the gap.
    const int frames = std::stoi(video["nb_read_frames"].get<std::string>());
    std::ifstream log(directory / "game.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    const std::size_t counted = text.find("recorder: ");
    ASSERT_NE(counted, std::string::npos) << text;
    EXPECT_GE(frames, 850) << text.substr(counted, 80);
}

}  // namespace
