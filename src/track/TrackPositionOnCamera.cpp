/*
 * Reads the run's place afresh from the main camera's track on each call, with nullopt when there
 * is no track.
 */
#include "track/TrackPositionOnCamera.h"

#include "track/TerrainController.h"

namespace qv {

std::optional<RunTerrainPosition> TrackPositionOnCamera::RunPosition() {
    TerrainController* track = TerrainController::OnMainCamera();
    if (track == nullptr) return std::nullopt;
    return RunTerrainPosition{track->GetPointRunTerrain(), track->listCodeTerrain};
}

}  // namespace qv
