/*
 * Sums the track's movement by following one shown chunk's z from call to call. When play is off
 * or that chunk is no longer shown, it picks the last one in the list as a new reference and adds
 * nothing for that call.
 */
#include "app/DistanceMeter.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace qv {

void DistanceMeter::Measure() {
    const TerrainController* track = TerrainController::OnMainCamera();
    if (track == nullptr || track->listShowTerrain.empty()) {
        chunk_ = nullptr;
        return;
    }
    const auto& shown = track->listShowTerrain;
    const bool running = Modules::statusGame == StatusGame::play;
    // The pointer is looked up among the shown chunks before it is read, since the chunk may have
    // left the track.
    if (running && chunk_ != nullptr && std::find(shown.begin(), shown.end(), chunk_) != shown.end()) {
        const float z = chunk_->transform().position().z;
        // A chunk that goes from z 30 to 29.5 adds 0.5.
        distance_ += lastZ_ - z;
        lastZ_ = z;
        return;
    }
    chunk_ = shown.back();
    lastZ_ = chunk_->transform().position().z;
}

}  // namespace qv
