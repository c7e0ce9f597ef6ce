#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameSceneLoader.h"
#include "core/HubState.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/object/SceneData.h"
#include "platform/physics/BoxCollider.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/BonusRoadDown.h"
#include "track/TerrainInformation.h"

namespace qv::testing {
namespace {

// What the hero must do to get through half a unit of one lane.
enum class Need { run, jump, roll, blocked };

// The hero's reach with Max's feel at the top speed: its box is 1.6 wide and 3 high (1.5 rolling), a jump
// lifts its feet 5 units, a lane change covers 10 units of track and ends a roll, a jump clears a gap of 12.
constexpr std::array<float, 3> kLanes{-5, 0, 5};
constexpr float kHalfWidth = 0.8f;
constexpr float kCell = 0.5f;
constexpr float kJumpableTop = 4.0f;
constexpr float kRollableBottom = 1.8f;
constexpr float kAboveRunner = 3.2f;
constexpr float kJumpableGap = 12.0f;
constexpr float kLaneChangeLength = 10.0f;
// A swipe outwards from an outer lane heads for the world's edge, where the run ends; a side wall must meet
// the hero first, at any height it can swipe from: up to a sneakers jump (7) off a train top (4.5), plus its
// own height of 3.
constexpr float kWorldSide = 10.0f;
constexpr float kHighestHead = 4.5f + 7.0f + 3.0f;

struct LaneGrid {
    float start = 0;
    std::vector<std::array<Need, 3>> cells;

    int Cell(float z) const { return std::clamp(static_cast<int>((z - start) / kCell), 0, Count()); }
    int Count() const { return static_cast<int>(cells.size()); }
    void Mark(int lane, float from, float to, Need need) {
        for (int i = Cell(from); i < std::min(Cell(to) + 1, Count()); ++i) {
            cells[i][lane] = std::max(cells[i][lane], need);
        }
    }
};

bool Overlaps(const Bounds& bounds, float laneX) {
    return bounds.min().x < laneX + kHalfWidth && bounds.max().x > laneX - kHalfWidth;
}

bool IsGround(const BoxCollider& collider) {
    return collider.gameObject().layer() == Layers::kTerrain && std::abs(collider.bounds().max().y) < 0.1f;
}

Need NeedFor(const Bounds& bounds) {
    if (bounds.min().y >= kAboveRunner) return Need::run;
    if (bounds.max().y <= kJumpableTop) return Need::jump;
    if (bounds.min().y >= kRollableBottom) return Need::roll;
    return Need::blocked;
}

// The root an obstacle belongs to: the display it is part of.
const GameObject& RootOf(const BarrierInformation& obstacle) {
    return obstacle.parentBarrier != nullptr ? *obstacle.parentBarrier : obstacle.gameObject();
}

bool HasRampInLane(const GameObject& root, float laneX) {
    std::vector<BarrierInformation*> parts;
    root.GetComponentsInChildren(parts, true);
    return std::any_of(parts.begin(), parts.end(), [&](const BarrierInformation* part) {
        const auto* collider = part->gameObject().GetComponent<BoxCollider>();
        return part->typeBarrier == TypeBarrier::neverFall && collider != nullptr &&
               Overlaps(collider->bounds(), laneX);
    });
}

void MarkGaps(const TerrainInformation& chunk, const std::vector<const GameObject*>& shown, LaneGrid& grid) {
    std::vector<BoxCollider*> colliders;
    chunk.gameObject().GetComponentsInChildren(colliders, true);
    for (int lane = 0; lane < 3; ++lane) {
        std::vector<std::pair<float, float>> spans;
        for (const BoxCollider* collider : colliders) {
            const bool trap = collider->gameObject().GetComponent<BonusRoadDown>() != nullptr;
            if (trap && std::find(shown.begin(), shown.end(), &collider->gameObject()) == shown.end()) continue;
            const Bounds bounds = collider->bounds();
            if (IsGround(*collider) && bounds.min().x <= kLanes[lane] && bounds.max().x >= kLanes[lane]) {
                spans.emplace_back(bounds.min().z, bounds.max().z);
            }
        }
        std::sort(spans.begin(), spans.end());
        float covered = grid.start;
        const float end = grid.start + static_cast<float>(grid.Count()) * kCell;
        spans.emplace_back(end, end);
        for (const auto& [from, to] : spans) {
            if (from > covered + 0.01f)
                grid.Mark(lane, covered, from, from - covered <= kJumpableGap ? Need::jump : Need::blocked);
            covered = std::max(covered, to);
        }
    }
}

void MarkObstacles(const std::vector<const GameObject*>& shown, LaneGrid& grid) {
    for (const GameObject* display : shown) {
        std::vector<BarrierInformation*> obstacles;
        display->GetComponentsInChildren(obstacles, true);
        const auto* controller = display->GetComponent<BarrierController>();
        const bool oncoming = controller != nullptr && controller->speedMove < 0;
        for (const BarrierInformation* obstacle : obstacles) {
            const auto* collider = obstacle->gameObject().GetComponent<BoxCollider>();
            if (collider == nullptr || obstacle->typeBarrier == TypeBarrier::slowSpeed ||
                obstacle->typeBarrier == TypeBarrier::neverFall || obstacle->isWallLeft || obstacle->isWallRight) {
                continue;
            }
            const Bounds bounds = collider->bounds();
            for (int lane = 0; lane < 3; ++lane) {
                if (!Overlaps(bounds, kLanes[lane]) || HasRampInLane(RootOf(*obstacle), kLanes[lane])) continue;
                // An oncoming train sweeps its lane towards the hero, who sees it coming from far away and
                // has one lane change of room at the chunk's start to leave.
                const float from = oncoming ? grid.start + kLaneChangeLength : bounds.min().z;
                grid.Mark(lane, from, bounds.max().z, oncoming ? Need::blocked : NeedFor(bounds));
            }
        }
    }
}

// Whether a hero entering in the given lane can reach the far end.
bool Survives(const LaneGrid& grid, int entryLane) {
    const int cells = grid.Count();
    const int change = static_cast<int>(kLaneChangeLength / kCell);
    std::vector<std::array<bool, 3>> reached(cells + 1, {false, false, false});
    reached[0][entryLane] = true;
    for (int i = 0; i < cells; ++i) {
        for (int lane = 0; lane < 3; ++lane) {
            if (!reached[i][lane]) continue;
            if (grid.cells[i][lane] != Need::blocked) reached[i + 1][lane] = true;
            for (const int next : {lane - 1, lane + 1}) {
                if (next < 0 || next > 2) continue;
                const int until = std::min(i + change, cells);
                bool clear = true;
                for (int k = i; k < until && clear; ++k) {
                    for (const int l : {lane, next})
                        clear = clear && grid.cells[k][l] != Need::blocked && grid.cells[k][l] != Need::roll;
                }
                if (clear) reached[until][next] = true;
            }
        }
    }
    return std::any_of(reached[cells].begin(), reached[cells].end(), [](bool r) { return r; });
}

bool InsideAnObstacleThatMayHide(const GameObject& object) {
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<BarrierController>() != nullptr) return true;
    }
    return false;
}

// A wall on the side (-1 left, +1 right) that a swipe outwards runs into: on the barrier layer, marked as a
// wall of that side (so the contact is a side bump), always shown, between the outer lane and the world's edge.
// Its bounds in chunk space, wherever the chunk lies.
Bounds BoundsInChunk(const BoxCollider& collider, const TerrainInformation& chunk) {
    Bounds bounds = collider.bounds();
    bounds.center -= chunk.transform().position();
    return bounds;
}

bool StopsSwipeOutwards(const BarrierInformation& wall, const TerrainInformation& chunk, int side) {
    const auto* collider = wall.gameObject().GetComponent<BoxCollider>();
    if (collider == nullptr || wall.gameObject().layer() != Layers::kBarrier) return false;
    if (!(side < 0 ? wall.isWallLeft : wall.isWallRight) || InsideAnObstacleThatMayHide(wall.gameObject()))
        return false;
    const Bounds bounds = BoundsInChunk(*collider, chunk);
    const float innerFace = side < 0 ? -bounds.min().x : bounds.max().x;
    const float outerLane = kLanes.back();
    return innerFace >= outerLane + kHalfWidth && innerFace - kHalfWidth < kWorldSide && bounds.min().y <= 0 &&
           bounds.max().y >= kHighestHead;
}

// The stretches of the chunk along which a swipe outwards on the given side is not stopped.
std::vector<std::pair<float, float>> OpenSides(const TerrainInformation& chunk, int side) {
    std::vector<BarrierInformation*> obstacles;
    chunk.gameObject().GetComponentsInChildren(obstacles, true);
    std::vector<std::pair<float, float>> walls;
    for (const BarrierInformation* obstacle : obstacles) {
        if (!StopsSwipeOutwards(*obstacle, chunk, side)) continue;
        const Bounds bounds = BoundsInChunk(*obstacle->gameObject().GetComponent<BoxCollider>(), chunk);
        walls.emplace_back(bounds.min().z, bounds.max().z);
    }
    std::sort(walls.begin(), walls.end());
    std::vector<std::pair<float, float>> open;
    float covered = -chunk.lengthTerrain / 2;
    for (const auto& [from, to] : walls) {
        if (from > covered + 0.01f) open.emplace_back(covered, from);
        covered = std::max(covered, to);
    }
    if (covered < chunk.lengthTerrain / 2 - 0.01f) open.emplace_back(covered, chunk.lengthTerrain / 2);
    return open;
}

void ExpectWalledOnBothSides(const TerrainInformation& chunk) {
    for (const int side : {-1, 1}) {
        for (const auto& [from, to] : OpenSides(chunk, side)) {
            ADD_FAILURE() << chunk.codeTerrain << ": a swipe " << (side < 0 ? "left" : "right")
                          << " from the outer lane runs off the road between z " << from << " and " << to;
        }
    }
}

// Every way a chunk can show: each display that may be replaced shows either itself or its replacement.
std::vector<std::vector<const GameObject*>> Showings(const TerrainInformation& chunk) {
    std::vector<std::vector<const GameObject*>> showings{{}};
    for (const auto& display : chunk.containDisplays->children()) {
        const auto* controller = display->GetComponent<BarrierController>();
        const GameObject* other =
            controller != nullptr && controller->percentShow < 100 ? controller->objectOther : nullptr;
        std::vector<std::vector<const GameObject*>> next;
        for (const auto& showing : showings) {
            next.push_back(showing);
            next.back().push_back(display.get());
            if (other == nullptr) continue;
            next.push_back(showing);
            next.back().push_back(other);
        }
        showings = std::move(next);
    }
    return showings;
}

TEST(BarrierPassabilityTest, EveryShippedChunkCanBeRunThroughFromEveryLaneBetweenItsWalls) {
    HubState::Restore();
    Engine engine;
    Assets::SetRoot(QV_TEST_ASSETS);
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(Assets::Path("prefabs/chunks"))) {
        const std::string code = file.path().stem().string();
        SCOPED_TRACE(code);
        const GameObject* prefab = SceneData::Prefab("chunks/" + code);
        ASSERT_NE(prefab, nullptr);
        const auto* chunk = prefab->GetComponent<TerrainInformation>();
        ASSERT_NE(chunk, nullptr);
        ASSERT_NE(chunk->containDisplays, nullptr);
        for (const auto& shown : Showings(*chunk)) {
            LaneGrid grid;
            grid.start = -chunk->lengthTerrain / 2;
            grid.cells.assign(static_cast<std::size_t>(chunk->lengthTerrain / kCell),
                              {Need::run, Need::run, Need::run});
            MarkGaps(*chunk, shown, grid);
            MarkObstacles(shown, grid);
            for (int lane = 0; lane < 3; ++lane) EXPECT_TRUE(Survives(grid, lane)) << "entering in lane " << lane - 1;
        }
        ExpectWalledOnBothSides(*chunk);
        ++checked;
    }
    EXPECT_GT(checked, 0);
    HubState::Restore();
}

TEST(BarrierPassabilityTest, TheHeroRunRoadIsWalledOnBothSides) {
    HubState::Restore();
    Engine engine;
    Assets::SetRoot(QV_TEST_ASSETS);
    engine.SetSceneBuilder(GameSceneLoader::Load);
    ASSERT_TRUE(engine.LoadSceneNow("HeroRun"));
    const GameObject* templates = engine.activeScene().FindByPath("ChunkTemplates");
    ASSERT_NE(templates, nullptr);
    std::vector<TerrainInformation*> chunks;
    templates->GetComponentsInChildren(chunks, true);
    EXPECT_EQ(chunks.size(), 5u);
    for (const TerrainInformation* chunk : chunks) ExpectWalledOnBothSides(*chunk);
    HubState::Restore();
}

// The check itself: a wall of full blocks across the track, or blocks leaving no room to change lanes, fail.
TEST(BarrierPassabilityTest, BlockedChunksAreFound) {
    LaneGrid grid;
    grid.start = -20;
    grid.cells.assign(80, {Need::run, Need::run, Need::run});
    for (int lane = 0; lane < 3; ++lane) grid.Mark(lane, 0, 1, lane == 1 ? Need::jump : Need::blocked);
    EXPECT_TRUE(Survives(grid, 0));
    grid.Mark(1, -20, 20, Need::blocked);
    EXPECT_FALSE(Survives(grid, 0));
    grid.cells.assign(80, {Need::run, Need::run, Need::run});
    grid.Mark(0, -15, 20, Need::blocked);
    grid.Mark(1, -18, -8, Need::blocked);
    EXPECT_FALSE(Survives(grid, 0)) << "no room to leave lane -1 before its block";
}

}  // namespace
}  // namespace qv::testing
