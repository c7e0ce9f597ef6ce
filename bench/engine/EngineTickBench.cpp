/*
 * Measures the time and heap allocations of an engine tick with 2000 small behaviours. Each one
 * has a frame update, a fixed update and a repeating delayed call, so the figure covers all three
 * ways the engine calls into a behaviour.
 */
#include <benchmark/benchmark.h>

#include "platform/loop/Behaviour.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "support/AllocationCounter.h"

namespace qv {
namespace {

// A typical small behaviour: moves its object every frame and keeps a repeating delayed call.
class Mover final : public Behaviour {
    QV_COMPONENT(Mover)

public:
    int ticks = 0;
    const OperationTable& Operations() const override {
        static const OperationTable table = OperationTable::Of<Mover>({{"Tick", &Mover::Tick}});
        return table;
    }
    // The name must match the entry in Operations. At 60 ticks a second the call comes about every
    // 30 ticks, for all movers at nearly the same time.
    void Start() override { InvokeRepeating("Tick", 0.5f, 0.5f); }
    void Update() override { transform().Translate({0, 0, -Time::deltaTime}); }
    void FixedUpdate() override { ++ticks; }
    void Tick() { ++ticks; }
};

void BM_TickWith2000Behaviours(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 2000; ++i) {
        GameObject& object = GameObject::Create("Mover", nullptr);
        object.AddComponent<Mover>();
    }
    // Two simulated seconds, so Start and several of the repeating calls are over before
    // allocations are counted.
    for (int warm = 0; warm < 120; ++warm) engine.Tick(1.0f / 60.0f);

    const std::size_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    const double allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    state.counters["allocs/tick"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TickWith2000Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
