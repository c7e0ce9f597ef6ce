#include "app/Application.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/AssetsLocation.h"
#include "app/CommandLine.h"
#include "app/CompositionRoot.h"
#include "app/DesktopReminders.h"
#include "app/FirstTickTimer.h"
#include "app/GameTypes.h"
#include "app/GameVersion.h"
#include "app/HeadlessSession.h"
#include "app/LoggedErrors.h"
#include "app/ReminderRun.h"
#include "app/ReturningPlayer.h"
#include "app/SceneList.h"
#include "app/TemporaryDirectory.h"
#include "app/WindowedSession.h"
#include "content/SoundClipLoader.h"
#include "content/SoundSynth.h"
#include "core/GameSceneLoader.h"
#include "core/Modules.h"
#include "online/FacebookController.h"
#include "online/OnlineSettings.h"
#include "platform/EngineTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecording.h"
#include "platform/loop/Random.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/NamedRegistry.h"
#include "platform/object/SceneName.h"
#include "platform/social/SocialNetwork.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/DataDirectoryLock.h"
#include "platform/store/Prefs.h"

namespace qv {
namespace {

bool ParseSeed(const std::string& text, unsigned& seed) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, seed);
    // from_chars stops at the first character it cannot use, so the end test is what rejects
    // "12x". In that case seed already holds 12, so a caller must not use it after a false result.
    // Empty text, a minus sign and a number too large for unsigned fail through the error code.
    return result.ec == std::errc() && result.ptr == end;
}

std::string FirstScene(const CommandLine& options) {
    return options.scene.empty() ? SceneList::First() : options.scene;
}

// Each layer registers its types once; a name taken twice stops the program before anything runs.
bool RegisterTypes() {
    try {
        RegisterEngineTypes();
        RegisterGameTypes();
        return true;
    } catch (const RegistrationError& error) {
        Log::Error(error.what());
        return false;
    }
}

// The store in dataDir (empty: the player's own), kept to this copy of the game while the returned lock lives. A
// directory another copy holds is left alone: nothing in it is read or changed. Without a usable directory there is
// nothing to lock and the store is in memory.
std::optional<DataDirectoryLock> OpenStore(const std::string& dataDir) {
    const std::optional<std::filesystem::path> dataDirectory = DataDirectory::Resolve(dataDir);
    if (!dataDirectory) return std::nullopt;
    DataDirectoryLock lock = DataDirectoryLock::Acquire(*dataDirectory);
    if (lock.state() == DataDirectoryLock::State::heldByAnother) return lock;
    if (lock.state() == DataDirectoryLock::State::unavailable) {
        Log::Warning("store: " + lock.problem() + "; another copy of the game started now could overwrite its totals");
    }
    Prefs::Open(*dataDirectory);
    return lock;
}

bool HeldByAnother(const std::optional<DataDirectoryLock>& lock) {
    return lock && lock->state() == DataDirectoryLock::State::heldByAnother;
}

int RefuseSecondCopy(const DataDirectoryLock& lock, bool inWindow) {
    const std::string message = "Quorvex is already running on this data folder (" + lock.problem() +
                                "). Close it before starting the game again; this copy has changed nothing.";
    std::fprintf(stderr, "quorvex: %s\n", message.c_str());
    if (inWindow) WindowedSession::ShowError("Quorvex is already running", message);
    return Application::kAlreadyRunning;
}

// Everything is saved as it changes; closing the store retries what a failed flush left pending, and changes lost
// even then fail the run.
int CloseStore(int exitCode) { return Prefs::Close() || exitCode != 0 ? exitCode : 1; }

// The social network's provider is the web service; a headless test account logs in without a browser.
void UseSocialProvider(const CommandLine& options) {
    SocialSettings settings;
    settings.providerUrl = OnlineSettings::serviceUrl;
    const std::size_t colon = options.socialAccount.find(':');
    if (colon != std::string::npos) {
        settings.testAccount = options.socialAccount.substr(0, colon);
        settings.testPassword = options.socialAccount.substr(colon + 1);
    }
    SocialNetwork::Current().Configure(std::move(settings));
}

// The window coming back to the front is the application's resume, which the social network hears of.
void TellSocialOfFocus(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || Modules::facebookController == nullptr) return;
    const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (!gained && event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    if (auto* social = Modules::facebookController->GetComponent<FacebookController>())
        social->OnApplicationPause(!gained);
}

int RunWindow(const CommandLine& options) {
    OnlineSettings::Load(options.serviceUrl, options.roomsAddress);
    UseSocialProvider(options);
    SoundClipLoader sounds(SoundClipCache::InUserCacheFolder());
    const CompositionRoot services;
    const DesktopReminders reminders(options.dataDir);
    WindowedSession session(options);
    session.engine().SetSceneBuilder(GameSceneLoader::Load);
    session.engine().GetOrCreateSystem<FirstTickTimer>();
    const std::string scene = FirstScene(options);
    // The first scene loads while the window and its GL driver open: each takes about as long as the other.
    bool loaded = false;
    if (!session.Open([&] { loaded = !scene.empty() && session.engine().LoadSceneNow(scene); }) || !loaded) return 1;
    session.SetEventListener([](const SDL_Event& event) {
        Input::HandleEvent(event);
        TellSocialOfFocus(event);
        return false;
    });
    sounds.Finish();
    return session.Run();
}

int RunWindowed(const CommandLine& options) {
    AudioSystem::useDevice = true;
    const std::optional<DataDirectoryLock> lock = OpenStore(options.dataDir);
    if (HeldByAnother(lock)) return RefuseSecondCopy(*lock, true);
    return CloseStore(RunWindow(options));
}

// replay is null when no recording is being replayed.
int RunHeadlessSession(const CommandLine& options, const LoggedErrors& errors, InputRecording* replay) {
    HeadlessSession session(options, errors, replay);
    session.engine().SetSceneBuilder(GameSceneLoader::Load);
    session.engine().GetOrCreateSystem<FirstTickTimer>();
    return session.Run(FirstScene(options));
}

// A headless run never touches the player's store: without --data-dir it gets a fresh one that goes
// when the run ends.
// A run that is heard has every clip ready before its first frame, so none is late for synthesis; one that is
// not makes a clip only when something plays it, for its length.
void PrepareHeadlessSounds(const CommandLine& options) {
    if (!options.audioDevice) {
        SoundSynth::RegisterOnDemand(SoundClipCache::InUserCacheFolder());
        return;
    }
    SoundClipLoader sounds(SoundClipCache::InUserCacheFolder());
    sounds.Finish();
}

int RunHeadless(const CommandLine& options, InputRecording* replay) {
    PrepareHeadlessSounds(options);
    const LoggedErrors errors;
    std::optional<TemporaryDirectory> temporaryStore;
    std::string dataDir = options.dataDir;
    if (dataDir.empty()) {
        std::string error;
        temporaryStore.emplace("quorvex-store", error);
        if (!error.empty()) {
            Log::Error("headless run: " + error);
            return 1;
        }
        dataDir = temporaryStore->path().string();
    }
    AudioSystem::useDevice = options.audioDevice;
    const std::optional<DataDirectoryLock> lock = OpenStore(dataDir);
    if (HeldByAnother(lock)) return RefuseSecondCopy(*lock, false);
    const CompositionRoot services;
    if (options.returningPlayer) ReturningPlayer::Seed();
    OnlineSettings::Load(options.serviceUrl, options.roomsAddress);
    UseSocialProvider(options);
    return CloseStore(RunHeadlessSession(options, errors, replay));
}

// A replay starts as its recording did: the same seed, scene and store, which go into options. Empty when the
// recording can be replayed, else what is wrong with it.
std::string StartOfReplay(const InputRecording& replay, CommandLine& options) {
    const std::string* seed = replay.Fact("seed");
    if (seed == nullptr || !ParseSeed(*seed, options.seed)) return "has no seed";
    std::string error;
    if (!HeadlessSession::RecordedFrames(replay, error)) return error;
    const std::string* scene = replay.Fact("scene");
    if (scene != nullptr && !SceneName::IsValid(*scene))
        return "names the scene '" + *scene + "', not " + SceneName::Expected();
    options.scene = scene != nullptr ? *scene : "";
    const std::string* returning = replay.Fact("returningPlayer");
    options.returningPlayer = returning != nullptr && *returning == "yes";
    options.autoplay = false;
    options.scriptFile.clear();
    return {};
}

std::optional<InputRecording> LoadReplay(CommandLine& options) {
    std::string error;
    std::optional<InputRecording> replay = InputRecording::Load(options.replayFile, kGameVersion, error);
    if (replay && !(error = StartOfReplay(*replay, options)).empty()) {
        error = "the recording '" + options.replayFile + "' " + error;
        replay.reset();
    }
    if (!replay) std::fprintf(stderr, "quorvex: --replay refused: %s\n", error.c_str());
    return replay;
}

}  // namespace

int Application::Main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    CommandLine options = CommandLine::Parse(arguments, error);
    if (!error.empty()) {
        std::fprintf(stderr, "quorvex: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!RegisterTypes()) return 1;
    std::string assetsError;
    const std::optional<std::filesystem::path> assets = AssetsLocation::Find(options.assetsDir, assetsError);
    if (!assets) {
        std::fprintf(stderr, "quorvex: %s\n", assetsError.c_str());
        return 2;
    }
    Assets::SetRoot(*assets);
    if (options.remind) return ReminderRun::Main(options, *assets);
    std::optional<InputRecording> replay;
    if (!options.replayFile.empty() && !(replay = LoadReplay(options))) return 2;
    Random::InitState(options.seed);
    return options.headless ? RunHeadless(options, replay ? &*replay : nullptr) : RunWindowed(options);
}

}  // namespace qv
