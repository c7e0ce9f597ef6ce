#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector3.h"

namespace qv {

class BarrierInformation;
class BoxCollider;
class GameObject;
class TerrainController;
class TerrainInformation;

// What the hero must do to get through a stretch of one lane; climb is a train a ramp leads onto, run over
// by staying in the lane and a wall to a lane change from beside it.
enum class LaneNeed : unsigned char { run, climb, jump, roll, blocked };

// The three lanes in front of the hero as a player reads them: every shown obstacle and every gap in the
// ground, turned into what each half unit of each lane asks of the runner at the height it runs on.
class TrackAhead {
public:
    static constexpr int kLanes = 3;
    static constexpr float kCell = 0.5f;
    static constexpr int kCells = 320;
    static constexpr float kBehind = 1.0f;  // the grid starts this far behind the hero's centre
    static constexpr std::array<float, kLanes> kLaneX{-5, 0, 5};

    // Reads the chunks the track shows; runHeight is the top of what the hero runs on (0 on the ground),
    // runSpeed how fast the track comes towards it.
    void Read(const TerrainController& track, Vector3 hero, float runHeight, float runSpeed);
    LaneNeed At(int cell, int lane) const { return cells_[cell][lane]; }
    // Distance from the hero to the start of a cell.
    static float Ahead(int cell) { return static_cast<float>(cell) * kCell - kBehind; }

    // The obstacle nearest the hero, as "chunk code/obstacle name"; "none" when nothing is within reach.
    std::string NearestObstacle(const TerrainController& track, Vector3 hero) const;

private:
    struct ChunkParts {
        std::vector<const BoxCollider*> ground;
        std::vector<const BarrierInformation*> obstacles;
    };

    const ChunkParts& PartsOf(const TerrainInformation& chunk);
    void Mark(int lane, float fromZ, float toZ, LaneNeed need);
    bool InReach(const TerrainInformation* chunk) const;
    void FindRoofEnds(const TerrainController& track, Vector3 hero, float runHeight);
    void MarkGaps(const ChunkParts& parts, float chunkFrom, float chunkTo);
    void MarkObstacles(const ChunkParts& parts, float runSpeed);

    std::unordered_map<const TerrainInformation*, ChunkParts> parts_;
    std::array<std::array<LaneNeed, kLanes>, kCells> cells_{};
    std::vector<std::pair<float, float>> spans_;
    float originZ_ = 0;
    std::array<float, kLanes> roofEnds_{};  // each lane is at roofHeight_ up to here, the ground beyond
    float roofHeight_ = 0;
};

}  // namespace qv
