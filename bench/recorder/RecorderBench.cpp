#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "content/ProceduralMeshes.h"
#include "platform/EngineTypes.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"
#include "platform/recorder/ScreenRecorder.h"
#include "platform/render/Renderer.h"
#include "support/BenchTypes.h"

namespace qv {
namespace {

// What recording costs the main thread in each 60 Hz frame of the showcase at 480x800: reading the screen
// every other frame, queueing the picture and the frame's sound. The encoding runs on the recorder's worker
// and is not counted; frames it could not keep up with are dropped and reported.
void BM_RecorderMainThreadPerFrame(benchmark::State& state) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (std::getenv("QV_ASSETS") == nullptr) Assets::SetRoot(QV_BENCH_ASSETS);
    Engine engine;
    engine.SetSceneBuilder(SceneData::LoadScene);
    if (!engine.LoadSceneNow("Showcase")) return state.SkipWithError("the showcase scene does not load");
    Renderer& renderer = engine.GetOrCreateSystem<Renderer>();
    ScreenRecorder& recorder = engine.GetOrCreateSystem<ScreenRecorder>();
    if (!recorder.StartRecording()) return state.SkipWithError("the recorder did not start");
    const std::vector<float> frameSound(ScreenRecorder::kSampleRate / 60, 0.1f);
    Time::unscaledDeltaTime = 1.0f / 60.0f;
    long frames = 0;
    for (auto _ : state) {
        renderer.RenderFrame();
        glFinish();
        const auto start = std::chrono::steady_clock::now();
        recorder.Mixed(frameSound);
        recorder.EndFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frames;
    }
    state.counters["dropped"] = static_cast<double>(recorder.droppedFrames());
    state.counters["frames"] = static_cast<double>(frames);
    recorder.StopRecording();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (recorder.LastVideo().empty() && std::chrono::steady_clock::now() < deadline) recorder.EndFrame();
}
BENCHMARK(BM_RecorderMainThreadPerFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace

void bench::RegisterBenchTypes() {
    RegisterEngineTypes();
    ProceduralMeshes::AddToLibrary("game");
}

}  // namespace qv
