#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The run's place on the track of the active scene's main camera.
class TrackPositionOnCamera final : public TrackPosition {
public:
    std::optional<RunTerrainPosition> RunPosition() override;
};

}  // namespace qv
