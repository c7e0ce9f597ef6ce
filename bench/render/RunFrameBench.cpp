#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <epoxy/gl.h>

#include "platform/render/GlRenderBackend.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/Renderer.h"
#include "support/AutoplayedSession.h"

namespace qv {
namespace {

constexpr int kFramesPerSecond = 60;

// The shipped game in a run, the bot at the keys, drawn at 480x800 on SDL's offscreen GL context.
class RenderedRun {
public:
    RenderedRun() : error_(session_.error()) {
        if (error_.empty()) renderer().EnsurePixels(error_);
    }

    const std::string& error() const { return error_; }
    Renderer& renderer() { return session_.engine().GetOrCreateSystem<Renderer>(); }
    void Frames(int count) { session_.Frames(count); }
    bool playing() const { return session_.playing(); }
    // The drawn frame alone, waited for until the driver has finished it.
    double DrawMilliseconds() {
        const auto started = std::chrono::steady_clock::now();
        renderer().RenderFrame();
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    }

private:
    AutoplayedSession session_;
    std::string error_;
};

// A frame of a real run, drawn: thirty seconds in (past the start, coins and trains in view), one frame
// drawn after each simulated one, so that what is in view keeps changing; only the drawing is timed.
// Arguments: samples per pixel, and the shading path (RenderQuality's: 1 per pixel, 2 per vertex).
void BM_RenderedRunFrame(benchmark::State& state) {
    RenderedRun run;
    if (!run.error().empty()) return state.SkipWithError(run.error().c_str());
    run.Frames(30 * kFramesPerSecond);
    if (!run.playing()) return state.SkipWithError("the bot is not in a run");
    // After the load, which puts the saved settings into effect.
    RenderQuality::SetSamplesPerPixel(static_cast<int>(state.range(0)));
    RenderQuality::SetShading(static_cast<int>(state.range(1)));
    for (int warm = 0; warm < 10; ++warm) run.DrawMilliseconds();
    double triangles = 0;
    for (auto _ : state) {
        run.Frames(1);
        state.SetIterationTime(run.DrawMilliseconds() / 1000.0);
    }
    for (const FrameData::Batch& batch : run.renderer().lastFrame().batches) {
        const std::size_t faces = batch.mesh->indices.size() / 3;
        triangles += static_cast<double>(faces * batch.instanceCount);
    }
    state.counters["triangles"] = triangles;
    const auto& backend = static_cast<const GlRenderBackend&>(run.renderer().backend());
    state.counters["samples drawn"] = backend.samples();
    state.counters["per vertex"] = backend.perVertexShading() ? 1 : 0;
    state.counters["still playing"] = run.playing() ? 1 : 0;
    RenderQuality::SetSamplesPerPixel(RenderQuality::kAutomatic);
    RenderQuality::SetShading(RenderQuality::kAutomatic);
}
// The software path (as chosen on llvmpipe), the full path without anti-aliasing and with 4x, and 4x with
// the per-vertex shading.
BENCHMARK(BM_RenderedRunFrame)
    ->ArgNames({"samples", "shading"})
    ->Args({1, 2})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Args({4, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

}  // namespace
}  // namespace qv
