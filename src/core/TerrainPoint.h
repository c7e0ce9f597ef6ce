#pragma once

namespace qv {

// The track snapshot: x scene index, y code index to rebuild from, z position of that chunk, w height of
// the ground under the hero.
struct TerrainPoint {
    float x = 0, y = 0, z = 0, w = 0;
};

}  // namespace qv
