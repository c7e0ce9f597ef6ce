// The game heard: a short scripted run on the sound device, written to a wave file by OpenAL Soft's wave
// writer, and each sound found in what was written at the time of the frame that played it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/SoundSynth.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kWaveRate = 32000;
constexpr double kFrameSeconds = 1.0 / 60.0;
// The wave writer mixes in periods of 1024 samples (32 ms), so a sound may sit that far from its frame and
// the wave may stop one period short of the run when the program ends between two periods.
constexpr int kWriterPeriod = 1024;
constexpr double kTimingTolerance = 0.05;
// The stretch of each clip compared, and how far from its frame it is looked for.
constexpr double kMatchSeconds = 0.1;
constexpr double kSearchSeconds = 0.25;
// A clip heard over the music matches far above this; the music alone stays far below.
constexpr double kHeard = 0.6;

// Mono 16-bit PCM of a wave file (plain or extensible format); empty when it is anything else.
struct Wave {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

Wave ReadWave(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    Wave wave;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wave;
    bool monoPcm16 = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = std::min<std::size_t>(Little(bytes, at + 4, 4), bytes.size() - at - 8);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16) {
            const std::uint32_t format = Little(bytes, body, 2);
            monoPcm16 = (format == 1 || format == 0xFFFE) && Little(bytes, body + 2, 2) == 1 &&
                        Little(bytes, body + 14, 2) == 16;
            wave.rate = static_cast<int>(Little(bytes, body + 4, 4));
        } else if (id == "data" && monoPcm16) {
            wave.samples.resize(size / 2);
            std::memcpy(wave.samples.data(), bytes.data() + body, wave.samples.size() * 2);
            return wave;
        }
        at = body + size + (size & 1);
    }
    return {};
}

// The first kMatchSeconds of a clip as the device plays it at pitch: resampled to the wave's rate.
std::vector<double> AsPlayed(const AudioClip& clip, double pitch) {
    const double step = pitch * clip.sampleRate / kWaveRate;
    std::vector<double> played;
    for (double at = 0; played.size() < kMatchSeconds * kWaveRate && at + 1 < static_cast<double>(clip.samples.size());
         at += step) {
        const auto i = static_cast<std::size_t>(at);
        const double t = at - static_cast<double>(i);
        played.push_back(clip.samples[i] * (1 - t) + clip.samples[i + 1] * t);
    }
    return played;
}

struct Match {
    double seconds = 0;
    double correlation = 0;
};

// The best normalised cross-correlation of reference with the wave, starting within kSearchSeconds of around.
Match BestMatch(const Wave& wave, const std::vector<double>& reference, double around) {
    double referenceEnergy = 0;
    for (const double value : reference) referenceEnergy += value * value;
    const auto first = static_cast<long>(std::max(0.0, around - kSearchSeconds) * kWaveRate);
    const long last = std::min(static_cast<long>((around + kSearchSeconds) * kWaveRate),
                               static_cast<long>(wave.samples.size()) - static_cast<long>(reference.size()));
    Match best;
    for (long start = first; start <= last; ++start) {
        double product = 0;
        double energy = 0;
        for (std::size_t i = 0; i < reference.size(); ++i) {
            const double sample = wave.samples[static_cast<std::size_t>(start) + i];
            product += sample * reference[i];
            energy += sample * sample;
        }
        const double correlation = energy > 0 ? product / std::sqrt(energy * referenceEnergy) : 0;
        if (correlation > best.correlation) best = {static_cast<double>(start) / kWaveRate, correlation};
    }
    return best;
}

// When a one-shot clip was first seen playing: the frame that played it and its pitch.
struct Heard {
    double frame = 0;
    double pitch = 1;
};

std::optional<Heard> FirstHeard(const nlohmann::json& report, const std::string& clip) {
    for (const nlohmann::json& dump : report["dumps"]) {
        for (const nlohmann::json& effect : dump["items"]["Sounds"]["effects"]) {
            if (effect["clip"] != clip) continue;
            const double played = effect["secondsPlayed"].get<double>() / kFrameSeconds;
            return Heard{dump["frame"].get<double>() - std::round(played), effect["pitch"].get<double>()};
        }
    }
    return std::nullopt;
}

// The power-up run's flat road: a lane change, a coin laid in the new lane, then an oncoming train in it that
// sounds its horn before Max dodges back. Sounds are dumped every few frames to find when each began.
std::string RunScript(bool effectsOn) {
    std::string script = effectsOn ? "" : "sound effects off\n";
    const auto dumps = [&script](int count) {
        for (int i = 0; i < count; ++i) script += "wait 0.05\ndump Sounds\n";
    };
    script += "wait 1\nswipe left\n";
    dumps(10);
    script += "spawn coin -1 20\n";
    dumps(40);
    script += "spawn train -1 150\n";
    dumps(80);
    return script + "swipe right\nwait 0.5\n";
}

class AudioCapture : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-audio-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    // Runs the script heard through the wave writer; the exit status.
    int RunHeard(const std::string& script) const {
        std::ofstream(directory / "run.txt") << script;
        std::ofstream(directory / "alsoft.conf")
            << "[general]\nchannels = mono\nsample-type = int16\nfrequency = " << kWaveRate
            << "\n\n[wave]\nfile = " << (directory / "run.wav").string() << "\n";
        const std::string command =
            "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=wave ALSOFT_CONF=" + (directory / "alsoft.conf").string() +
            " timeout 120 " + QV_GAME_BINARY + " --headless --audio-device --assets " + QV_SOURCE_DIR +
            "/assets --scene PowerUpRun --script " + (directory / "run.txt").string() + " --report " +
            (directory / "report.json").string() + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json Report() const {
        std::ifstream stream(directory / "report.json");
        return nlohmann::json::parse(stream);
    }
    // Where in the wave the frame began.
    static double WaveSeconds(const nlohmann::json& report, double frame) {
        return report["audioDevice"]["firstFrameSeconds"].get<double>() + (frame - 1) * kFrameSeconds;
    }

    fs::path directory;
};

const char* const kEffects[] = {"audioSwipeMove", "Coin", "TrainHorn"};

// Each effect is found where its frame puts it; with sound effects off the same moments hold only the music.
TEST_F(AudioCapture, TheSwipeTheCoinAndTheHornAreHeardAtTheirFramesAndNotWithEffectsOff) {
    ASSERT_EQ(RunHeard(RunScript(true)), 0);
    const nlohmann::json heardRun = Report();
    ASSERT_TRUE(heardRun["errors"].empty()) << heardRun["errors"];
    const double late = heardRun["audioDevice"]["lateSecondsMax"].get<double>();
    const Wave heardWave = ReadWave(directory / "run.wav");
    ASSERT_EQ(heardWave.rate, kWaveRate);
    ASSERT_GE(static_cast<double>(heardWave.samples.size() + kWriterPeriod),
              heardRun["seconds"].get<double>() * kWaveRate);
    std::vector<Heard> frames;
    for (const char* clip : kEffects) {
        const std::optional<Heard> heard = FirstHeard(heardRun, clip);
        ASSERT_TRUE(heard) << clip << " was never played";
        frames.push_back(*heard);
        const double expected = WaveSeconds(heardRun, heard->frame);
        const Match match = BestMatch(heardWave, AsPlayed(*SoundSynth::Build(clip, nullptr), heard->pitch), expected);
        EXPECT_GT(match.correlation, kHeard) << clip;
        EXPECT_NEAR(match.seconds, expected, kTimingTolerance + late) << clip << " played at frame " << heard->frame;
    }

    ASSERT_EQ(RunHeard(RunScript(false)), 0);
    const nlohmann::json silentRun = Report();
    ASSERT_TRUE(silentRun["errors"].empty()) << silentRun["errors"];
    for (const nlohmann::json& dump : silentRun["dumps"]) ASSERT_TRUE(dump["items"]["Sounds"]["effects"].empty());
    EXPECT_EQ(silentRun["dumps"].back()["items"]["Sounds"]["music"]["clip"], "audioBackgrond");
    const Wave silentWave = ReadWave(directory / "run.wav");
    ASSERT_EQ(silentWave.rate, kWaveRate);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const AudioClip clip = *SoundSynth::Build(kEffects[i], nullptr);
        const Match match =
            BestMatch(silentWave, AsPlayed(clip, frames[i].pitch), WaveSeconds(silentRun, frames[i].frame));
        EXPECT_LT(match.correlation, kHeard / 2) << kEffects[i];
    }
}

}  // namespace
}  // namespace qv
