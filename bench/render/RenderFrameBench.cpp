/*
 * Two benchmarks load the same scene into a fresh Engine, run ten untimed frames, then time
 * RenderFrame and report its heap allocations per frame. Only the second calls EnsurePixels first
 * and waits on GL, so its extra time is mostly the drawing. RegisterBenchTypes supplies the types
 * and meshes the scene needs.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <epoxy/gl.h>

#include "content/ProceduralMeshes.h"
#include "platform/EngineTypes.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"
#include "platform/render/Renderer.h"
#include "support/AllocationCounter.h"
#include "support/BenchTypes.h"

namespace qv {
namespace {

// On false the state is already marked as skipped, so the caller must return without entering its
// timing loop.
bool LoadShowcase(Engine& engine, benchmark::State& state) {
    if (std::getenv("QV_ASSETS") == nullptr) Assets::SetRoot(QV_BENCH_ASSETS);
    engine.SetSceneBuilder(SceneData::LoadScene);
    if (engine.LoadSceneNow("Showcase")) return true;
    state.SkipWithError("the showcase scene does not load");
    return false;
}

// Call after the loop, when the iteration count is final: 600 new allocations over 200 iterations
// give 3.
void ReportAllocations(benchmark::State& state, std::size_t before) {
    const double allocations = static_cast<double>(bench::AllocationCount() - before);
    state.counters["allocs/frame"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}

// Gathering and batching the showcase (about 760 mesh renderers) with nothing drawn.
void BM_BuildShowcaseFrame(benchmark::State& state) {
    Engine engine;
    if (!LoadShowcase(engine, state)) return;
    Renderer& renderer = engine.GetOrCreateSystem<Renderer>();
    // Buffers that grow during the first frames do so here, outside both the timing and the count.
    for (int warm = 0; warm < 10; ++warm) renderer.RenderFrame();
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) renderer.RenderFrame();
    ReportAllocations(state, before);
    state.counters["instances"] = static_cast<double>(renderer.lastFrame().instances.size());
    state.counters["batches"] = static_cast<double>(renderer.lastFrame().batches.size());
}
BENCHMARK(BM_BuildShowcaseFrame)->Unit(benchmark::kMillisecond);

// A whole frame of the showcase at 480x800 on the offscreen GL context (llvmpipe here), waited for.
void BM_RenderShowcaseFrame(benchmark::State& state) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine engine;
    if (!LoadShowcase(engine, state)) return;
    Renderer& renderer = engine.GetOrCreateSystem<Renderer>();
    std::string error;
    if (!renderer.EnsurePixels(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int warm = 0; warm < 10; ++warm) renderer.RenderFrame();
    // Drains the warm-up's GL work, which the first timed frame would otherwise wait for.
    glFinish();
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        renderer.RenderFrame();
        glFinish();
    }
    ReportAllocations(state, before);
}
// Wall time, because glFinish may wait on rasteriser threads that the main thread's CPU time
// leaves out.
BENCHMARK(BM_RenderShowcaseFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The showcase draws the built-in meshes, which content supplies.
void bench::RegisterBenchTypes() {
    RegisterEngineTypes();
    ProceduralMeshes::AddToLibrary("game");
}

}  // namespace qv
