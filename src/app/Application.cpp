#include "app/Application.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/AutomationScript.h"
#include "app/CommandLine.h"
#include "app/HeadlessSession.h"
#include "platform/device/Log.h"
#include "platform/loop/Random.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"

namespace qv {
namespace {

constexpr const char* kFirstScene = "Demo";

int RunHeadless(const CommandLine& options) {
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
    const std::string scene = options.scene.empty() ? kFirstScene : options.scene;
    if (!session.engine().LoadSceneNow(scene)) return 1;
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
    if (!options.headless) {
        Log::Warning("no window backend is built into this program yet; running headless");
    }
    return RunHeadless(options);
}

}  // namespace qv
