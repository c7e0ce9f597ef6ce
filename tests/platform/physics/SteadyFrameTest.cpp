#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "platform/physics/PhysicsFixture.h"
#include "support/AllocationCounter.h"

namespace qv::testing {
namespace {

// Shows the next few pooled objects and hides the oldest each physics step, as the track does with its chunks.
class PoolCycler final : public Behaviour {
    QV_COMPONENT(PoolCycler)

public:
    std::vector<GameObject*> pool;
    std::size_t next = 0;
    int found = 0;

    void FixedUpdate() override {
        pool[next % pool.size()]->SetActive(false);
        pool[(next + pool.size() / 2) % pool.size()]->SetActive(true);
        ++next;
        for (GameObject* object : pool) found += object->GetComponent<Collider>() != nullptr ? 1 : 0;
    }
};

// Counts its own hooks, so that started and restarted pooled behaviours are walked.
class Counter final : public Behaviour {
    QV_COMPONENT(Counter)

public:
    int starts = 0, updates = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

using SteadyFrameTest = PhysicsFixture;

// A steady frame of showing and hiding pooled colliders with behaviours takes nothing from the heap: the engine's
// walks and queues, the component lookups and the physics world all reuse what the first rounds made.
TEST_F(SteadyFrameTest, ShowingAndHidingPooledCollidersTakesNothingFromTheHeap) {
    Floor();
    Body(Box("Faller", {0, 3, 0}));
    PoolCycler& cycler = GameObject::Create("Cycler").AddComponent<PoolCycler>();
    std::vector<Counter*> counters;
    for (int i = 0; i < 40; ++i) {
        GameObject& pooled = Box("Pooled", {static_cast<float>(i % 8) - 4, 0.5f, std::floor(static_cast<float>(i) / 8)});
        counters.push_back(&pooled.AddComponent<Counter>());
        pooled.SetActive(i < 20);
        cycler.pool.push_back(&pooled);
    }
    Step(400);  // every object shown and hidden several times over, the world's arrays at their widest
    const std::size_t before = bench::AllocationCount();

    Step(400);

    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_GT(cycler.found, 0);
    for (const Counter* counter : counters) EXPECT_EQ(counter->starts, 1);
}

}  // namespace
}  // namespace qv::testing
