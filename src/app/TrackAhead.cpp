/*
 * Turns the chunks the track shows into a grid of cells, three lanes wide, that holds what the
 * hero must do at each place ahead. Read fixes the grid's origin and the roof ends first, because
 * the gap and obstacle passes place and measure everything against them. Both passes write through
 * Mark, which only ever raises a cell's need, so the order of chunks and obstacles does not change
 * the result. The parts of a chunk are collected the first time it is read and kept in parts_;
 * NearestObstacle searches only what is already there.
 */
#include "app/TrackAhead.h"

#include <algorithm>
#include <cmath>

#include "core/TypeBarrier.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace qv {
namespace {

// The runner's reach: its box is 1.6 wide and 3 high (1.5 rolling); a jump lifts its feet 5 units and
// clears a gap of about 12 at the top speed.
constexpr float kHalfWidth = 0.8f;
// This and the next three limits are heights above the surface the hero runs on, since NeedFor
// subtracts runHeight first.
constexpr float kJumpableTop = 3.6f;
constexpr float kRollableBottom = 1.6f;
constexpr float kAboveRunner = 3.3f;
constexpr float kUnderfoot = 0.35f;
constexpr float kJumpableGap = 11.0f;
constexpr float kReach = 4.0f;  // how near an obstacle must be to be the one the hero ran into

// Edges that only touch do not count: for the lane at 0 a box that starts at x = 0.8 is beside the
// runner, not in its way.
bool Overlaps(const Bounds& bounds, float laneX) {
    return bounds.min().x < laneX + kHalfWidth && bounds.max().x > laneX - kHalfWidth;
}

bool Shown(const GameObject& object) { return object.activeInHierarchy(); }

// The object whose controller and name stand for the whole obstacle: its parentBarrier when set,
// otherwise its own.
const GameObject& RootOf(const BarrierInformation& obstacle) {
    return obstacle.parentBarrier != nullptr ? *obstacle.parentBarrier : obstacle.gameObject();
}

// PartsOf leaves walls out, so they neither mark a cell nor count as the nearest obstacle.
bool IsWall(const BarrierInformation& obstacle) { return obstacle.isWallLeft || obstacle.isWallRight; }

// The order of the tests decides: an obstacle that could be both jumped and rolled under asks for
// a jump. On the ground a box from 0 to 3 is a jump, one from 1.8 to 5 a roll and one from 0 to 5
// blocked. On a roof at 3, a box from 3 to 5 has its top at 2 and is a jump.
LaneNeed NeedFor(const Bounds& bounds, float runHeight) {
    const float bottom = bounds.min().y - runHeight;
    const float top = bounds.max().y - runHeight;
    if (bottom >= kAboveRunner || top <= kUnderfoot) return LaneNeed::run;
    if (top <= kJumpableTop) return LaneNeed::jump;
    if (bottom >= kRollableBottom) return LaneNeed::roll;
    return LaneNeed::blocked;
}

// Oncoming trains move along their lane at this speed (units a second) once they are in range.
float OncomingSpeed(const GameObject& root) {
    // speedMove is a distance per fixed step, negative towards the hero, so -0.2 with a step of
    // 0.02 gives 10 units a second.
    const auto* controller = root.GetComponent<BarrierController>();
    if (controller == nullptr || controller->speedMove >= 0) return 0;
    return -controller->speedMove / Time::fixedDeltaTime;
}

// On each axis a point between the two faces adds nothing, so a point inside the box is at
// distance 0.
float DistanceTo(const Bounds& bounds, Vector3 point) {
    const Vector3 low = bounds.min();
    const Vector3 high = bounds.max();
    const float dx = std::max({low.x - point.x, 0.0f, point.x - high.x});
    const float dy = std::max({low.y - point.y, 0.0f, point.y - high.y});
    const float dz = std::max({low.z - point.z, 0.0f, point.z - high.z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Whether a part is shown or enabled is not recorded here; the callers test that on each read, so
// parts may be switched on and off after the chunk is stored. The reference returned stays valid
// when other chunks are added, as an unordered_map does not move its elements.
const TrackAhead::ChunkParts& TrackAhead::PartsOf(const TerrainInformation& chunk) {
    if (const auto found = parts_.find(&chunk); found != parts_.end()) return found->second;
    ChunkParts& parts = parts_[&chunk];
    std::vector<BoxCollider*> colliders;
    chunk.gameObject().GetComponentsInChildren(colliders, true);
    for (const BoxCollider* collider : colliders) {
        const GameObject& object = collider->gameObject();
        // Ground is a terrain collider whose top lies within 0.1 of height 0. Any other collider
        // needs a BarrierInformation to be kept.
        if (object.layer() == Layers::kTerrain && std::abs(collider->bounds().max().y) < 0.1f) {
            parts.ground.push_back(collider);
            continue;
        }
        const auto* obstacle = object.GetComponent<BarrierInformation>();
        if (obstacle == nullptr || IsWall(*obstacle)) continue;
        parts.obstacles.push_back(obstacle);
    }
    return parts;
}

// Both ends are clamped to the grid, so a span wholly outside it gives first > last and marks
// nothing. With the origin at 10, a span from 12.2 to 13 marks cells 4 to 6. Taking the larger
// need relies on LaneNeed running from the mildest to the hardest: a jump and a roll in one cell
// leave roll.
void TrackAhead::Mark(int lane, float fromZ, float toZ, LaneNeed need) {
    const int first = std::max(0, static_cast<int>(std::floor((fromZ - originZ_) / kCell)));
    const int last = std::min(kCells - 1, static_cast<int>(std::floor((toZ - originZ_) / kCell)));
    for (int i = first; i <= last; ++i) cells_[i][lane] = std::max(cells_[i][lane], need);
}

// A gap under a roof the hero runs on does not stop the run; chunkFrom starts past it.
void TrackAhead::MarkGaps(const ChunkParts& parts, float chunkStart, float chunkTo) {
    for (int lane = 0; lane < kLanes; ++lane) {
        const float chunkFrom = std::max(chunkStart, roofEnds_[lane]);
        if (chunkFrom >= chunkTo) continue;
        spans_.clear();
        for (const BoxCollider* slab : parts.ground) {
            if (!Shown(slab->gameObject()) || !slab->enabled()) continue;
            const Bounds bounds = slab->bounds();
            // A slab carries a lane when it lies under the lane's centre line; the runner's width
            // plays no part here.
            if (bounds.min().x <= kLaneX[lane] && bounds.max().x >= kLaneX[lane])
                spans_.emplace_back(bounds.min().z, bounds.max().z);
        }
        // Sorting by start lets one sweep find the gaps. The empty span added at chunkTo makes the
        // sweep also measure a gap that reaches the chunk's end.
        std::sort(spans_.begin(), spans_.end());
        spans_.emplace_back(chunkTo, chunkTo);
        float covered = chunkFrom;
        for (const auto& [from, to] : spans_) {
            // With slabs from 0 to 20 and 28 to 60 the gap of 8 is a jump; were the second to
            // start at 35, the gap of 15 would be blocked. Seams of up to 0.01 are ignored.
            if (from > covered + 0.01f)
                Mark(lane, covered, from, from - covered <= kJumpableGap ? LaneNeed::jump : LaneNeed::blocked);
            // A slab may lie inside a longer one before it, so the covered end must not move back.
            covered = std::max(covered, to);
        }
    }
}

void TrackAhead::MarkObstacles(const ChunkParts& parts, float runSpeed) {
    for (const BarrierInformation* obstacle : parts.obstacles) {
        const GameObject& object = obstacle->gameObject();
        const auto* collider = object.GetComponent<BoxCollider>();
        if (collider == nullptr || !Shown(object) || !collider->enabled() || collider->isTrigger) continue;
        const GameObject& root = RootOf(*obstacle);
        const bool ramped = obstacle->typeBarrier == TypeBarrier::neverFall;
        const Bounds bounds = collider->bounds();
        const float oncoming = OncomingSpeed(root);
        for (int lane = 0; lane < kLanes; ++lane) {
            if (!Overlaps(bounds, kLaneX[lane])) continue;
            // Up to the roof's end the obstacle is measured from the roof, beyond it from the
            // ground. With a roof at 3 ending at z = 40, a box from 0 to 5 is a jump at z = 30 and
            // blocked at z = 50.
            const float runHeight = bounds.min().z <= roofEnds_[lane] ? roofHeight_ : 0.0f;
            LaneNeed need =
                obstacle->typeBarrier == TypeBarrier::slowSpeed ? LaneNeed::jump : NeedFor(bounds, runHeight);
            // An obstacle already underfoot or overhead stays run; otherwise a neverFall one is
            // climbed whatever its height.
            if (ramped && need != LaneNeed::run) need = LaneNeed::climb;
            float from = bounds.min().z;
            // The hero meets an oncoming train sooner than its place says: both close the distance.
            if (oncoming > 0 && need != LaneNeed::run && need != LaneNeed::climb) {
                // With the hero at z = 1, a train front at 41 and both speeds 20, the front is met
                // at 1 + 40 * 20 / 40 = 21. The far end stays where the train is now, so the
                // blocked span grows.
                from = originZ_ + kBehind + (from - originZ_ - kBehind) * runSpeed / (runSpeed + oncoming);
                need = LaneNeed::blocked;
            }
            Mark(lane, from, bounds.max().z, need);
        }
    }
}

// A chunk's position is its middle. The grid covers 320 cells of 0.5, or 160 units, from originZ_.
bool TrackAhead::InReach(const TerrainInformation* chunk) const {
    if (chunk == nullptr || !Shown(chunk->gameObject())) return false;
    const float centre = chunk->transform().position().z;
    const float half = chunk->lengthTerrain / 2;
    return centre + half >= originZ_ && centre - half <= originZ_ + kCells * kCell;
}

// Where the roofs at the hero's height end, lane by lane; past them the hero is back on the ground.
void TrackAhead::FindRoofEnds(const TerrainController& track, Vector3 hero, float runHeight) {
    // A lane with no roof keeps the origin as its end, which leaves the whole grid to the ground.
    roofEnds_.fill(originZ_);
    if (runHeight < 1) return;
    for (const TerrainInformation* chunk : track.listShowTerrain) {
        if (!InReach(chunk)) continue;
        for (const BarrierInformation* obstacle : PartsOf(*chunk).obstacles) {
            const auto* collider = obstacle->gameObject().GetComponent<BoxCollider>();
            if (collider == nullptr || !Shown(obstacle->gameObject())) continue;
            const Bounds bounds = collider->bounds();
            // A roof counts when its top is less than 0.6 from the hero's running height and it
            // spans the hero's z, with a start up to 1 unit ahead allowed.
            if (std::abs(bounds.max().y - runHeight) >= 0.6f || bounds.min().z > hero.z + 1 || bounds.max().z < hero.z)
                continue;
            for (int lane = 0; lane < kLanes; ++lane) {
                if (Overlaps(bounds, kLaneX[lane])) roofEnds_[lane] = std::max(roofEnds_[lane], bounds.max().z);
            }
        }
    }
}

void TrackAhead::Read(const TerrainController& track, Vector3 hero, float runHeight, float runSpeed) {
    originZ_ = hero.z - kBehind;
    FindRoofEnds(track, hero, runHeight);
    roofHeight_ = runHeight;
    // Mark never lowers a need, so without this reset the previous read's obstacles would stay in
    // the grid.
    for (auto& cell : cells_) cell.fill(LaneNeed::run);
    for (const TerrainInformation* chunk : track.listShowTerrain) {
        if (!InReach(chunk)) continue;
        const float centre = chunk->transform().position().z;
        const float half = chunk->lengthTerrain / 2;
        const ChunkParts& parts = PartsOf(*chunk);
        MarkGaps(parts, centre - half, centre + half);
        MarkObstacles(parts, runSpeed);
    }
}

std::string TrackAhead::NearestObstacle(const TerrainController& track, Vector3 hero) const {
    // Starting at kReach makes it the limit: an obstacle 4 units away or more is not reported.
    float nearest = kReach;
    std::string found = "none";
    for (const TerrainInformation* chunk : track.listShowTerrain) {
        const auto parts = parts_.find(chunk);
        if (parts == parts_.end()) continue;
        for (const BarrierInformation* obstacle : parts->second.obstacles) {
            const auto* collider = obstacle->gameObject().GetComponent<BoxCollider>();
            if (collider == nullptr || !Shown(obstacle->gameObject())) continue;
            const float distance = DistanceTo(collider->bounds(), hero);
            if (distance >= nearest) continue;
            nearest = distance;
            found = chunk->codeTerrain + "/" + RootOf(*obstacle).name;
        }
    }
    return found;
}

}  // namespace qv
