#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include <epoxy/gl.h>

#include "app/CommandLine.h"
#include "app/CompositionRoot.h"
#include "app/HeadlessSession.h"
#include "app/LoggedErrors.h"
#include "app/ReturningPlayer.h"
#include "app/TemporaryDirectory.h"
#include "content/SoundClipCache.h"
#include "content/SoundSynth.h"
#include "core/GameSceneLoader.h"
#include "core/Modules.h"
#include "online/OnlineSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Random.h"
#include "platform/object/Assets.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/Renderer.h"
#include "platform/store/Prefs.h"

namespace qv {
namespace {

constexpr int kFramesPerSecond = 60;

// The shipped game in a run, the bot at the keys, drawn at 480x800 on SDL's offscreen GL context.
class RenderedRun {
public:
    RenderedRun() : store_("quorvex-bench-store", error_) {
        options_.headless = options_.autoplay = options_.returningPlayer = true;
        Assets::SetRoot(QV_ASSETS);
        SoundSynth::RegisterOnDemand(SoundClipCache::InUserCacheFolder());
        Random::InitState(7);
        AudioSystem::useDevice = false;
        Prefs::Open(store_.path());
        OnlineSettings::Load("");
        services_.emplace();
        ReturningPlayer::Seed();
        session_.emplace(options_, errors_);
        session_->engine().SetSceneBuilder(GameSceneLoader::Load);
        if (error_.empty() && !session_->engine().LoadSceneNow("Loading"))
            error_ = "the game's first scene did not load";
        if (error_.empty()) renderer().EnsurePixels(error_);
    }
    ~RenderedRun() {
        session_.reset();
        services_.reset();
        Prefs::Close();
        Modules::RestoreAll();
    }

    const std::string& error() const { return error_; }
    Renderer& renderer() { return session_->engine().GetOrCreateSystem<Renderer>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) session_->Advance(HeadlessSession::kFrameSeconds);
    }
    bool playing() const { return Modules::statusGame == StatusGame::play; }
    // The drawn frame alone, waited for until the driver has finished it.
    double DrawMilliseconds() {
        const auto started = std::chrono::steady_clock::now();
        renderer().RenderFrame();
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    }

private:
    std::string error_;
    TemporaryDirectory store_;
    CommandLine options_;
    LoggedErrors errors_;
    std::optional<CompositionRoot> services_;
    std::optional<HeadlessSession> session_;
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
