// The script's `track` command, to show every scene of a run without playing up to it:
//   track scene N   leave the current scene for normal scene N (-1: the scene before the bonus scene, or
//                   another normal scene at random)
//   track bonus     enter a bonus scene
#include "track/TrackCommands.h"

#include <string>
#include <vector>

#include "platform/loop/ScriptCommands.h"
#include "track/TerrainController.h"

namespace qv {
namespace {

std::string SceneCommand(TerrainController& track, const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) return "track scene needs one scene index";
    try {
        std::size_t used = 0;
        const int scene = std::stoi(arguments[1], &used);
        if (used != arguments[1].size()) return "track scene needs an integer, not '" + arguments[1] + "'";
        track.SetNewScene(scene);
    } catch (const std::exception&) {
        return "track scene needs an integer, not '" + arguments[1] + "'";
    }
    return {};
}

std::string TrackCommand(ScriptSession&, const std::vector<std::string>& arguments) {
    TerrainController* track = TerrainController::OnMainCamera();
    if (track == nullptr) return "track: no TerrainController on MainCamera";
    if (arguments.empty()) return "track needs 'scene N' or 'bonus'";
    if (arguments[0] == "scene") return SceneCommand(*track, arguments);
    if (arguments[0] == "bonus" && arguments.size() == 1) {
        track->SetBonusScene();
        return {};
    }
    return "track needs 'scene N' or 'bonus'";
}

}  // namespace

void TrackCommands::Add(std::string_view owner) { ScriptCommands::Add("track", owner, TrackCommand); }

}  // namespace qv
