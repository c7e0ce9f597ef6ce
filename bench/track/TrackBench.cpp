#include <benchmark/benchmark.h>

#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "support/AllocationCounter.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"

namespace qv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The track demo with its pool built and the run scrolling for a few seconds, so recycling is under way.
class ScrollingTrack {
public:
    ScrollingTrack() {
        Assets::SetRoot(QV_ASSETS);
        engine.SetSceneBuilder(SceneData::LoadScene);
        loaded = engine.LoadSceneNow("TrackDemo");
        for (int frame = 0; frame < 300; ++frame) engine.Tick(kFrame);
        track = TerrainController::OnMainCamera();
    }
    bool Ready(benchmark::State& state) const {
        if (loaded && track != nullptr && !track->listShowTerrain.empty()) return true;
        state.SkipWithError("the track demo did not load");
        return false;
    }

    Engine engine;
    bool loaded = false;
    TerrainController* track = nullptr;
};

void ReportAllocations(benchmark::State& state, std::size_t before) {
    const double allocations = static_cast<double>(bench::AllocationCount() - before);
    state.counters["allocs/frame"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}

// Every engine step of a scrolling run: the sequencer, the chunk restarts, the moving colliders.
void BM_TrackFrame(benchmark::State& state) {
    ScrollingTrack run;
    if (!run.Ready(state)) return;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) run.engine.Tick(kFrame);
    ReportAllocations(state, before);
    state.counters["chunks shown"] = static_cast<double>(run.track->listShowTerrain.size());
}
BENCHMARK(BM_TrackFrame)->Unit(benchmark::kMicrosecond);

// The sequencer's own frame: move the shown chunks, recycle, score.
void BM_SequencerFrame(benchmark::State& state) {
    ScrollingTrack run;
    if (!run.Ready(state)) return;
    Time::deltaTime = kFrame;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) run.track->LateUpdate();
    ReportAllocations(state, before);
}
BENCHMARK(BM_SequencerFrame)->Unit(benchmark::kMicrosecond);

// Cloning every chunk of every scene, as the loading screen does over its physics steps.
void BM_BuildPool(benchmark::State& state) {
    Engine engine;
    Assets::SetRoot(QV_ASSETS);
    GameObject* original = SceneData::Prefab("track/PoolTerrains");
    if (original == nullptr) {
        state.SkipWithError("the pool prefab did not load");
        return;
    }
    int clones = 0;
    for (auto _ : state) {
        GameObject& poolObject = Instantiate(*original, nullptr);
        auto& pool = *poolObject.GetComponent<CreatePoolTerrains>();
        pool.CallStart();
        while (!pool.IsComplete()) pool.FixedUpdate();
        clones = pool.runTime;
        state.PauseTiming();
        engine.DestroyImmediate(&poolObject);
        state.ResumeTiming();
    }
    state.counters["chunks"] = clones;
}
BENCHMARK(BM_BuildPool)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
