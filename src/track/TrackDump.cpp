#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "platform/object/StateDump.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace qv {
namespace {

nlohmann::json DumpModules() { return StateDump::Fields(Modules::VisitFields); }

nlohmann::json DumpTrack() {
    const TerrainController* track = TerrainController::OnMainCamera();
    if (track == nullptr) return {{"error", "no TerrainController on MainCamera"}};
    nlohmann::json shown = nlohmann::json::array();
    for (const TerrainInformation* chunk : track->listShowTerrain) {
        shown.push_back({{"code", chunk->codeTerrain}, {"z", chunk->transform().localPosition().z}});
    }
    return {
        {"indexScenesNow", track->indexScenesNow},
        {"runFront", track->runFront},
        {"runCodeTerrain", track->runCodeTerrain},
        {"oldIndexScenesNow", track->oldIndexScenesNow},
        {"speedGame", Modules::speedGame},
        {"scorePlayer", Modules::scorePlayer},
        {"shown", shown},
    };
}

[[maybe_unused]] const bool kRegistered = [] {
    ScriptCommands::AddDump("Modules", DumpModules);
    ScriptCommands::AddDump("Track", DumpTrack);
    return true;
}();

}  // namespace
}  // namespace qv
