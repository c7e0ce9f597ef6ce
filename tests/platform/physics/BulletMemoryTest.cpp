#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "platform/physics/BulletMemory.h"
#include "platform/physics/PhysicsFixture.h"

namespace qv::testing {
namespace {

using BulletMemoryTest = PhysicsFixture;

// A pool of colliders shown and hidden in turn, as the track's chunks are: once each has been in the world, its
// proxy and tree nodes come back from the blocks it left.
TEST_F(BulletMemoryTest, PooledCollidersReenteringTheWorldTakeNoNewBlocks) {
    Floor();
    GameObject& faller = Box("Faller", {0, 3, 0});
    Body(faller);
    std::vector<GameObject*> pool;
    for (int i = 0; i < 24; ++i) {
        pool.push_back(&Box("Pooled", {static_cast<float>(i % 6) - 3, 0.5f, std::floor(static_cast<float>(i) / 6)}));
    }
    const auto cycle = [&] {
        for (std::size_t shown = 0; shown < pool.size(); shown += 6) {
            for (std::size_t i = 0; i < pool.size(); ++i) pool[i]->SetActive(i >= shown && i < shown + 6);
            Step(3);
        }
    };
    // Until the world's arrays have grown to the most pairs the cycle makes.
    for (int round = 0; round < 4; ++round) cycle();
    const std::size_t warmed = BulletMemory::heapBlocks();
    EXPECT_GT(warmed, 0u) << "Bullet does not allocate through BulletMemory";

    for (int round = 0; round < 5; ++round) cycle();

    EXPECT_EQ(BulletMemory::heapBlocks(), warmed);
}

}  // namespace
}  // namespace qv::testing
