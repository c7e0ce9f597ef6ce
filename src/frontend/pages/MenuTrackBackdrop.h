#pragma once

namespace qv {

class GameObject;
class TerrainInformation;

// The menu looks back along the track from in front of the hero, past the end of the first chunk. This
// repeats that chunk's ground, walls and scenery backwards, without its obstacles and items, under one
// object that rides on the chunk and so scrolls away with it once the run starts.
class MenuTrackBackdrop {
public:
    static GameObject& Build(const TerrainInformation& chunk, int repeats);
};

}  // namespace qv
