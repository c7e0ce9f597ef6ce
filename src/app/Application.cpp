#include "app/Application.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/AutomationScript.h"
#include "app/CommandLine.h"
#include "app/FirstTickTimer.h"
#include "app/HeadlessSession.h"
#include "app/WindowedSession.h"
#include "content/SoundClipLoader.h"
#include "content/SoundSynth.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/loop/Random.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Prefs.h"

namespace qv {
namespace {

constexpr const char* kFirstScene = "TrackDemo";

std::string FirstScene(const CommandLine& options) { return options.scene.empty() ? kFirstScene : options.scene; }

// What both run modes share: the player's store and sound.
void PrepareDevice(const CommandLine& options) {
    if (const auto dataDirectory = DataDirectory::Resolve(options.dataDir)) Prefs::Open(*dataDirectory);
    AudioSystem::useDevice = !options.headless;
}

int RunWindowed(const CommandLine& options) {
    SoundClipLoader sounds(SoundClipCache::InUserCacheFolder());
    WindowedSession session(options);
    if (!session.Open()) return 1;
    session.SetEventListener([](const SDL_Event& event) {
        Input::HandleEvent(event);
        return false;
    });
    session.engine().SetSceneBuilder(SceneData::LoadScene);
    session.engine().GetOrCreateSystem<FirstTickTimer>();
    if (!session.engine().LoadSceneNow(FirstScene(options))) return 1;
    sounds.Finish();
    return session.Run();
}

int RunHeadless(const CommandLine& options) {
    // Nothing is heard: a clip is made only when something plays it, for its length.
    SoundSynth::RegisterOnDemand(SoundClipCache::InUserCacheFolder());
    std::string error;
    AutomationScript script;
    if (!options.scriptFile.empty()) {
        script = AutomationScript::Load(options.scriptFile, error);
        if (!error.empty()) {
            Log::Error(error);
            return 2;
        }
    }
    HeadlessSession session(options);
    session.engine().SetSceneBuilder(SceneData::LoadScene);
    session.engine().GetOrCreateSystem<FirstTickTimer>();
    if (!session.engine().LoadSceneNow(FirstScene(options))) return 1;
    return session.Run(script);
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
    if (!options.assetsDir.empty()) Assets::SetRoot(options.assetsDir);
    Random::InitState(options.seed);
    PrepareDevice(options);
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}

}  // namespace qv
