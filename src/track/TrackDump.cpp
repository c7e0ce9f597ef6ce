/*
 * Registers two JSON dumps with the script commands under the caller's owner name. One lists the
 * hub's visited fields; the other is put together by hand from the main camera's track controller,
 * the hub's speed and score, and the chunks now shown.
 */
#include "track/TrackDump.h"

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
    // A scene without a track still gives a valid dump, with the reason under "error".
    if (track == nullptr) return {{"error", "no TerrainController on MainCamera"}};
    // Made an array up front, so a track showing no chunks dumps [] and not null.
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

}  // namespace

void TrackDump::Add(std::string_view owner) {
    ScriptCommands::AddDump("Modules", owner, DumpModules);
    ScriptCommands::AddDump("Track", owner, DumpTrack);
}

}  // namespace qv
