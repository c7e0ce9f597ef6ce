#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AutoPlayer.h"
#include "app/AutomationScript.h"
#include "app/CommandLine.h"
#include "app/DistanceMeter.h"
#include "app/FramePacer.h"
#include "app/LoggedErrors.h"
#include "platform/input/InputRecording.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/loop/SimulatedSeconds.h"

namespace qv {

// A run of the game with no window: fixed 60 Hz frames, driven by a script, summed up in a report. Every
// error logged during the run (script, data, engine) is listed in the report and fails the run. With
// --audio-device it is heard: the sound device opens before the scene loads and the frames keep to the wall
// clock from the first one on.
class HeadlessSession final : public ScriptSession {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
    // The longest replay: as long as the longest --seconds.
    static constexpr long kMaxReplayFrames = static_cast<long>(SimulatedSeconds::kMaximum) * kFramesPerSecond;
    // Exit codes: a script that cannot be read or whose command fails; any other logged error.
    static constexpr int kScriptFailed = 2;
    static constexpr int kRunFailed = 1;

    // With a replay, the run plays that recording's input for as many frames as it lasted and checks that it
    // ends where the recording did; --seconds may stop it sooner, and then there is no end to check.
    HeadlessSession(const CommandLine& options, const LoggedErrors& errors, InputRecording* replay = nullptr);
    ~HeadlessSession() override;

    // Loads scene, runs the script (if any) and then up to the --seconds limit and writes the report;
    // the process exit code. An empty scene name (one that could not be chosen) fails the run.
    int Run(const std::string& scene);

    Engine& engine() { return engine_; }
    // Waits add up: each runs frames until the scripted time (the sum of every wait so far) is reached,
    // so the run never drifts from the script by a frame or more.
    void Advance(float seconds) override;
    nlohmann::json& report() override { return report_; }
    nlohmann::json Dump(const std::string& name) override;
    std::filesystem::path OutputFolder() const override { return options_.outputDir; }
    bool timeUp() const;

    // How many frames the recording says its run lasted, up to kMaxReplayFrames; else nothing, and error
    // says what is wrong ("does not say how many frames it lasted").
    static std::optional<long> RecordedFrames(const InputRecording& recording, std::string& error);

private:
    bool MakeOutputFolder() const;
    bool LoadScript(AutomationScript& script) const;
    static bool TakesScreenshots(const AutomationScript& script);
    void DrawPixelsFromTheStart();
    bool OpenAudioDevice();
    bool RunScript(const AutomationScript& script);
    std::string RunStep(const AutomationScript::Step& step);
    void RunUntil(double seconds);
    void Tick();
    int Finish(int exitCode);
    bool WriteReport() const;
    nlohmann::json Outcome() const;
    void RecordOutcome();
    bool secondsUp() const;
    bool ReplayMatches(long recordedFrames);
    bool RunReplay();

    const CommandLine& options_;
    const LoggedErrors& errors_;
    Engine engine_;
    nlohmann::json report_;
    double scriptedSeconds_ = 0;
    double tickMillisecondsTotal_ = 0;
    double tickMillisecondsMax_ = 0;
    std::optional<AutoPlayer> autoPlayer_;
    std::optional<InputRecording> recording_;
    InputRecording* replay_ = nullptr;
    DistanceMeter distance_;
    FramePacer pacer_{kFrameSeconds};
    std::chrono::steady_clock::time_point audioOpened_;
};

}  // namespace qv
