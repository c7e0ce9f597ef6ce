/*
 * Plays one run of the game without a window and sums it up. Run gets the output folder, script
 * and sound ready, loads the scene, then plays either a recording or a script followed by free
 * running. RunUntil and RunReplay both step the engine through Tick, and timeUp can stop either of
 * them. Each way out of Run passes through Finish, which fills report_, writes it and settles the
 * exit code. The input journal is set for the whole program, so the constructor installs it and
 * the destructor takes it away.
 */
#include "app/HeadlessSession.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/GameVersion.h"
#include "core/Modules.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/QuitRequest.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/StateDump.h"
#include "platform/render/Renderer.h"
#include "platform/store/Prefs.h"

namespace qv {
namespace {

// A script named by a relative path that is not there is looked for among the shipped ones, so
// `--script hero.txt` works from any folder.
std::string ScriptPath(const std::string& given) {
    const std::filesystem::path path(given);
    std::error_code error;
    // The error_code overload keeps exists from throwing; a path that cannot be checked counts as
    // not there.
    if (path.is_absolute() || std::filesystem::exists(path, error)) return given;
    const std::filesystem::path shipped = Assets::Path("scripts") / path;
    // When neither place has the file, the name goes back as given.
    return std::filesystem::exists(shipped, error) ? shipped.string() : given;
}

bool ParseWhole(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12x" stops before the end, an empty text gives an error
    // and "-5" parses but is refused. value may already be overwritten when the answer is false.
    return result.ec == std::errc() && result.ptr == end && value >= 0;
}

}  // namespace

// options and errors are kept as references and replay as a plain pointer, so the caller must keep
// all three alive as long as the session.
HeadlessSession::HeadlessSession(const CommandLine& options, const LoggedErrors& errors, InputRecording* replay)
    : options_(options), errors_(errors), replay_(replay) {
    report_ = {{"seed", options.seed},
               {"scene", options.scene},
               {"dumps", nlohmann::json::array()},
               {"errors", nlohmann::json::array()}};
    // A replay brings its own input, so the auto player stays out of it.
    if (options.autoplay && replay == nullptr) autoPlayer_.emplace(AutoPlayer::Race{options.race, options.raceFor});
    if (!options.recordFile.empty()) {
        recording_.emplace(InputRecording::Mode::record);
        recording_->SetFact("game", kGameVersion);
        recording_->SetFact("seed", std::to_string(options.seed));
        if (!options.scene.empty()) recording_->SetFact("scene", options.scene);
        recording_->SetFact("returningPlayer", options.returningPlayer ? "yes" : "no");
    }
    // The input system exists from the first frame on, so a recorded and a replayed run tick the same systems.
    InputJournal* journal = replay_ != nullptr ? static_cast<InputJournal*>(replay_)
                            : recording_       ? &*recording_
                                               : nullptr;
    // A run that neither records nor replays leaves here, without creating the input system early.
    if (journal == nullptr) return;
    engine_.GetOrCreateSystem<InputSystem>();
    Input::SetJournal(journal);
}

// Members are destroyed in reverse order, so recording_ goes before engine_. Clearing the journal
// first means nothing can reach a dead recording while the engine shuts down.
HeadlessSession::~HeadlessSession() { Input::SetJournal(nullptr); }

// Zero seconds means no limit. The small allowance absorbs float rounding: with a limit of 2, a
// clock at 1.99995 counts as up, instead of costing one more frame.
bool HeadlessSession::secondsUp() const {
    return options_.seconds > 0 && Time::unscaledTime + 1e-4f >= options_.seconds;
}

bool HeadlessSession::timeUp() const { return QuitRequest::requested() || secondsUp(); }

void HeadlessSession::Tick() {
    if (pacer_.started()) pacer_.WaitFor(Time::frameCount);
    if (autoPlayer_) autoPlayer_->Act();
    // Timing starts after the pacer's wait and the auto player, so the reported tick times cover
    // only the engine's frame and the distance measurement.
    const auto started = std::chrono::steady_clock::now();
    engine_.Tick(kFrameSeconds);
    distance_.Measure();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    tickMillisecondsTotal_ += milliseconds;
    tickMillisecondsMax_ = std::max(tickMillisecondsMax_, milliseconds);
}

// Runs no frame when the target is already reached.
void HeadlessSession::RunUntil(double seconds) {
    while (Time::unscaledTimeExact + kTimeTolerance < seconds && !timeUp()) Tick();
}

void HeadlessSession::Advance(float seconds) {
    // The sum is kept, not the time reached. From zero, three waits of 0.01 s aim at 0.01, 0.02
    // and 0.03; the first two run a frame each, to 0.0167 and 0.0333, and the third runs none.
    scriptedSeconds_ += seconds;
    RunUntil(scriptedSeconds_);
}

// A registered dump wins over an object of the same name, and the active scene is searched before
// the persistent one. An unknown name gives a "missing" mark, not an error.
nlohmann::json HeadlessSession::Dump(const std::string& name) {
    if (const ScriptCommands::DumpProvider* provider = ScriptCommands::FindDump(name)) return (*provider)();
    for (Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()}) {
        if (GameObject* object = scene->FindByPath(name)) return StateDump::Object(*object);
    }
    return {{"missing", true}};
}

bool HeadlessSession::LoadScript(AutomationScript& script) const {
    // No script is not a failure: the script stays as the caller made it.
    if (options_.scriptFile.empty()) return true;
    std::string error;
    script = AutomationScript::Load(ScriptPath(options_.scriptFile), error);
    if (error.empty()) return true;
    Log::Error(error);
    return false;
}

// Gives back an empty string on success. The handler receives this session, so a command can run
// frames through Advance or write to the report.
std::string HeadlessSession::RunStep(const AutomationScript::Step& step) {
    const ScriptCommands::Handler* handler = ScriptCommands::Find(step.command);
    if (handler == nullptr) return "unknown command '" + step.command + "'";
    return (*handler)(*this, step.arguments);
}

bool HeadlessSession::RunScript(const AutomationScript& script) {
    // Waits count from the time already on the clock when the script begins.
    scriptedSeconds_ = Time::unscaledTimeExact;
    for (const AutomationScript::Step& step : script.steps()) {
        // Running out of time or a quit request ends the script early but still counts as success.
        if (timeUp()) break;
        if (const std::string error = RunStep(step); !error.empty()) {
            Log::Error("script line " + std::to_string(step.line) + ": " + error);
            return false;
        }
    }
    return true;
}

bool HeadlessSession::TakesScreenshots(const AutomationScript& script) {
    return std::ranges::any_of(script.steps(), [](const auto& step) { return step.command == "screenshot"; });
}

// Pictures drawn once when a page opens (the hero page's rows) need pixels then, as in the windowed game.
// Without GL the first screenshot says why.
void HeadlessSession::DrawPixelsFromTheStart() {
    std::string error;
    // A warning, because a logged error would fail the run.
    if (!engine_.GetOrCreateSystem<Renderer>().EnsurePixels(error))
        Log::Warning("no pixels before the first screenshot: " + error);
}

bool HeadlessSession::OpenAudioDevice() {
    if (!options_.audioDevice) return true;
    // Taken before the device is opened, so firstFrameSeconds in the report includes the time the
    // opening takes.
    audioOpened_ = std::chrono::steady_clock::now();
    if (engine_.GetOrCreateSystem<AudioSystem>().audible()) return true;
    Log::Error("--audio-device: no sound device could be opened");
    return false;
}

bool HeadlessSession::MakeOutputFolder() const {
    if (options_.outputDir.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(options_.outputDir, error);
    // A path that exists but is not a folder must fail too, even if creating it reported no error.
    if (!error && !std::filesystem::is_directory(options_.outputDir, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (!error) return true;
    Log::Error("--output " + options_.outputDir + ": " + error.message());
    return false;
}

int HeadlessSession::Run(const std::string& scene) {
    report_["scene"] = scene;
    AutomationScript script;
    if (!MakeOutputFolder()) return Finish(kRunFailed);
    if (!LoadScript(script)) return Finish(kScriptFailed);
    if (!OpenAudioDevice()) return Finish(kRunFailed);
    // Has to come before the scene loads, since pages may draw their pictures while opening.
    if (TakesScreenshots(script)) DrawPixelsFromTheStart();
    if (scene.empty() || !engine_.LoadSceneNow(scene)) return Finish(kRunFailed);
    // The pacer starts after the load, so loading time does not make the first frames late.
    if (options_.audioDevice || options_.realTime) pacer_.Start();
    // With a replay the script has been loaded, but its steps are not run.
    if (replay_ != nullptr) return Finish(RunReplay() ? 0 : kRunFailed);
    if (!RunScript(script)) return Finish(kScriptFailed);
    // The limit counts from the start of the clock and includes the script: after 3 s of script, a
    // limit of 10 leaves 7 s.
    if (options_.seconds > 0) RunUntil(options_.seconds);
    return Finish(0);
}

// Values are text because recorded facts are text and are compared as such. Distance is kept in
// rounded thousandths: 12.3456 becomes "12346".
nlohmann::json HeadlessSession::Outcome() const {
    return {{"frames", std::to_string(Time::frameCount)},
            {"status", std::to_string(static_cast<int>(Modules::statusGame))},
            {"score", std::to_string(Mathf::RoundToInt(Modules::scorePlayer))},
            {"coins", std::to_string(Modules::coinPlayer)},
            {"distance", std::to_string(std::llround(distance_.distance() * 1000))}};
}

void HeadlessSession::RecordOutcome() {
    if (!recording_) return;
    const nlohmann::json outcome = Outcome();
    for (const auto& [name, value] : outcome.items()) recording_->SetFact(name, value.get<std::string>());
    std::string error;
    if (!recording_->Save(options_.recordFile, error)) Log::Error(error);
}

std::optional<long> HeadlessSession::RecordedFrames(const InputRecording& recording, std::string& error) {
    const std::string* frames = recording.Fact("frames");
    long count = 0;
    // A count of 0 is accepted and replays no frames.
    if (frames == nullptr || !ParseWhole(*frames, count)) {
        error = "does not say how many frames it lasted";
        return std::nullopt;
    }
    if (count > kMaxReplayFrames) {
        error = "says it lasted " + *frames + " frames, more than the " + std::to_string(kMaxReplayFrames) +
                " of the longest replay (" + SimulatedSeconds::Expected() + ")";
        return std::nullopt;
    }
    return count;
}

bool HeadlessSession::RunReplay() {
    std::string error;
    const std::optional<long> frames = RecordedFrames(*replay_, error);
    if (!frames) {
        Log::Error("replay: the recording " + error);
        return false;
    }
    while (Time::frameCount < *frames && !timeUp()) Tick();
    return ReplayMatches(*frames);
}

// Every fact of the recorded end must be met again; the report lists any that is not.
bool HeadlessSession::ReplayMatches(long recordedFrames) {
    // Only the --seconds limit excuses an early end: matches is then null and the run passes. A
    // quit request before the limit falls through to the comparison, where the frame count
    // differs.
    if (Time::frameCount < recordedFrames && secondsUp()) {
        report_["replay"] = {
            {"matches", nullptr}, {"recordedFrames", recordedFrames}, {"events", replay_->eventCount()}};
        Log::Info("replay: --seconds stopped it at frame " + std::to_string(Time::frameCount) + " of " +
                  std::to_string(recordedFrames) + ", before the recorded end, so its end is not compared");
        return true;
    }
    nlohmann::json differences = nlohmann::json::object();
    const nlohmann::json outcome = Outcome();
    // Only the outcome's own names are compared, so facts such as the seed play no part. A
    // recorded score of "120" against "118" is listed with both values, and a missing fact counts
    // as a difference.
    for (const auto& [name, value] : outcome.items()) {
        const std::string* recorded = replay_->Fact(name);
        if (recorded == nullptr || *recorded != value.get<std::string>())
            differences[name] = {{"recorded", recorded != nullptr ? *recorded : "(missing)"}, {"replayed", value}};
    }
    report_["replay"] = {
        {"matches", differences.empty()}, {"differences", differences}, {"events", replay_->eventCount()}};
    if (!differences.empty()) Log::Error("replay: the run did not end as recorded: " + differences.dump());
    return differences.empty();
}

int HeadlessSession::Finish(int exitCode) {
    // Comes before the errors are collected, so a recording that cannot be saved is listed and
    // fails the run.
    RecordOutcome();
    report_["outcome"] = Outcome();
    report_["frames"] = Time::frameCount;
    report_["seconds"] = Time::unscaledTime;
    // A run that failed before its first frame has no frames to divide by, so its mean is 0.
    report_["tick"] = {
        {"meanMs", Time::frameCount > 0 ? tickMillisecondsTotal_ / static_cast<double>(Time::frameCount) : 0.0},
        {"maxMs", tickMillisecondsMax_}};
    if (autoPlayer_) report_["autoplay"] = autoPlayer_->Summary();
    if (const ScriptCommands::DumpProvider* race = ScriptCommands::FindDump("Race"); race != nullptr && options_.race)
        report_["race"] = (*race)();
    if (pacer_.started()) {
        // Where the run's frames fall in what the device played: frame n began firstFrameSeconds + n / 60
        // after the device opened, or up to lateSecondsMax later.
        report_["audioDevice"] = {
            {"firstFrameSeconds", std::chrono::duration<double>(pacer_.startedAt() - audioOpened_).count()},
            {"lateSecondsMax", pacer_.lateSecondsMax()}};
    }
    report_["store"] = {{"location", Prefs::Store().Location()}, {"saved", Prefs::Store().Persists()}};
    report_["errors"] = errors_.kept();
    // With 230 errors, 200 are listed and this says 30.
    if (errors_.count() > errors_.kept().size()) report_["errorsNotListed"] = errors_.count() - errors_.kept().size();
    // Only a success is turned into a failure, so a script's exit code 2 stays 2.
    if (exitCode == 0 && errors_.count() > 0) exitCode = kRunFailed;
    // Too late for the report itself, so a failed write shows only in the log and the exit code.
    if (!WriteReport() && exitCode == 0) exitCode = kRunFailed;
    return exitCode;
}

bool HeadlessSession::WriteReport() const {
    if (options_.reportFile.empty()) return true;
    // Names in the report come from data and scripts; a stray byte is replaced rather than losing the report.
    const std::string text = report_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::ofstream stream(options_.reportFile, std::ios::binary | std::ios::trunc);
    stream << text;
    // Closing flushes the buffer, so a full disk shows in the stream's state before the check
    // below.
    stream.close();
    if (!stream) {
        Log::Error("cannot write the report to '" + options_.reportFile + "': " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace qv
