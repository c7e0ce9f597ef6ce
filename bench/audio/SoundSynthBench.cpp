#include <benchmark/benchmark.h>

#include "content/SoundSynth.h"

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

}  // namespace
BENCHMARK_MAIN();
