#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/SoundClipCache.h"
#include "content/SoundClipLoader.h"
#include "content/SoundSynth.h"
#include "platform/audio/AudioClips.h"

namespace {

// Start-up cost of every synthesised clip and both music loops.
void BM_SynthesiseAllClips(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        const std::vector<qv::AudioClip> clips = qv::SoundSynth::BuildAll();
        samples = 0;
        for (const qv::AudioClip& clip : clips) samples += clip.samples.size();
        benchmark::DoNotOptimize(samples);
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

// Start-up cost of every clip once the cache holds them: reading, checking and registering the files.
void BM_LoadAllFromWarmCache(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvex-bench-sounds-" + std::to_string(::getpid()));
    qv::SoundClipLoader(qv::SoundClipCache(folder)).Finish();
    for (auto _ : state) {
        qv::AudioClips::Clear();
        qv::SoundClipLoader(qv::SoundClipCache(folder)).Finish();
    }
    state.counters["clips"] = static_cast<double>(qv::AudioClips::Count());
    qv::AudioClips::Clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadAllFromWarmCache)->Unit(benchmark::kMillisecond);

// The first start of a build: every clip synthesised (on the worker) and written to an empty cache.
void BM_LoadAllIntoColdCache(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvex-bench-cold-sounds-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        qv::AudioClips::Clear();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
        qv::SoundClipLoader(qv::SoundClipCache(folder)).Finish();
    }
    qv::AudioClips::Clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadAllIntoColdCache)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
