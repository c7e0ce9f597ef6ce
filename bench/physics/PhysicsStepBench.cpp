/*
 * Times fixed physics steps on an endless track of box colliders that code scrolls under a resting
 * body, and reports heap use per step. Bullet's allocations are counted by hooks installed before
 * the engine exists, and all others by the shared allocation counter. Untimed steps settle the
 * scene first, and both counts are then taken as differences across the timed loop.
 */
#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/AllocationCounter.h"

namespace qv {
namespace {

constexpr int kChunks = 20;
constexpr int kBoxesPerChunk = 25;  // one ground slab, obstacles beside the hero's lane, coins above it
constexpr float kChunkLength = 30;
constexpr float kScrollPerStep = 0.2f;

// Bullet allocates through its own hook, not operator new; count those too.
std::atomic<std::size_t> bulletAllocations{0};
void* CountedBulletAlloc(std::size_t size) {
    // Relaxed order is enough for a plain tally, as no other data depends on it.
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void BulletFree(void* block) { std::free(block); }

void AddBox(Transform& chunk, Vector3 position, Vector3 size, int layer, bool trigger) {
    GameObject& box = GameObject::Create("Box", &chunk);
    box.SetLayer(layer);
    box.transform().SetLocalPosition(position);
    auto& collider = box.AddComponent<BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
}

Transform& BuildChunk(int index) {
    GameObject& chunk = GameObject::Create("Chunk");
    chunk.transform().SetPosition({0, 0, index * kChunkLength});
    AddBox(chunk.transform(), {0, 0, 0}, {12, 1, kChunkLength}, Layers::kTerrain, false);
    for (int i = 1; i < kBoxesPerChunk; ++i) {
        // Boxes stand 1.2 apart along the chunk, from -13.8 for i = 1 to 13.8 for i = 24, which
        // keeps their centres inside the slab's 30 units.
        const float z = -kChunkLength / 2 + static_cast<float>(i) * kChunkLength / kBoxesPerChunk;
        // Every third box is a trigger coin: i = 3 is a coin, i = 4 an obstacle at x = -2 and i =
        // 5 one at x = 2. Obstacles are 1 wide, so the lane around x = 0 stays free.
        if (i % 3 == 0) AddBox(chunk.transform(), {0, 3, z}, {0.5f, 0.5f, 0.5f}, Layers::kDefault, true);
        else AddBox(chunk.transform(), {i % 2 == 0 ? -2.0f : 2.0f, 1.5f, z}, {1, 2, 1}, Layers::kBarrier, false);
    }
    return chunk.transform();
}

void ScrollTrack(const std::vector<Transform*>& chunks) {
    for (Transform* chunk : chunks) {
        chunk->Translate({0, 0, -kScrollPerStep});
        // A chunk past -60 jumps ahead by the track's full 600 units. The first one goes from
        // about -60.2 to 539.8, exactly one chunk length behind the last at 509.8, so no gap
        // opens.
        if (chunk->localPosition().z < -2 * kChunkLength) chunk->Translate({0, 0, kChunks * kChunkLength});
    }
}

// One fixed step of a full track (500 colliders moved by code) with the hero's body resting on it.
void BM_PhysicsStepScrollingTrack(benchmark::State& state) {
    btAlignedAllocSetCustom(CountedBulletAlloc, BulletFree);
    {
        // The inner scope destroys the engine while the counting hooks are still set, so blocks
        // taken with malloc are released by the matching free.
        Engine engine;
        PhysicsWorld& world = engine.GetOrCreateSystem<PhysicsWorld>();
        std::vector<Transform*> chunks;
        chunks.reserve(kChunks);
        for (int i = 0; i < kChunks; ++i) chunks.push_back(&BuildChunk(i));
        GameObject& hero = GameObject::Create("Hero");
        // The ground slab is 1 high and centred on y = 0, so its top is at 0.5, where the hero
        // starts.
        hero.transform().SetPosition({0, 0.5f, 0});
        hero.AddComponent<Rigidbody>();
        GameObject& shape = GameObject::Create("myCollider", &hero.transform());
        shape.transform().SetLocalPosition({0, 0.5f, 0});
        shape.AddComponent<BoxCollider>();
        // These 200 steps scroll the track 40 units, short of the first wrap, which comes after
        // about 300 steps.
        for (int i = 0; i < 200; ++i) {
            ScrollTrack(chunks);
            world.FixedStep(0.02f);
        }

        const std::size_t allocationsBefore = bench::AllocationCount();
        const std::size_t bulletBefore = bulletAllocations.load();
        for (auto _ : state) {
            ScrollTrack(chunks);
            world.FixedStep(0.02f);
        }
        const auto steps = static_cast<double>(state.iterations());
        state.counters["allocs/step"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) / steps;
        state.counters["bulletAllocs/step"] = static_cast<double>(bulletAllocations.load() - bulletBefore) / steps;
        // Shows whether the hero still rests on the track; a value far below 0.5 would mean it
        // fell.
        state.counters["heroY"] = hero.transform().position().y;
    }
    // Null arguments bring back Bullet's default allocator.
    btAlignedAllocSetCustom(nullptr, nullptr);
}
BENCHMARK(BM_PhysicsStepScrollingTrack)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
