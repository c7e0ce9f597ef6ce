#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "app/FirstTickTimer.h"
#include "core/Modules.h"
#include "support/AllocationCounter.h"
#include "support/AutoplayedSession.h"

namespace qv {
namespace {

constexpr int kFramesPerSecond = 60;

double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The autoplayed game with the first tick timed, frame by frame.
class AutoplayedGame {
public:
    AutoplayedGame() : session_([](Engine& engine) { engine.GetOrCreateSystem<FirstTickTimer>(); }) {}

    bool loaded() const { return session_.error().empty(); }
    void Frames(int count) { session_.Frames(count); }
    // One frame's wall time, and the CPU time of this thread in it (what a busy machine's other work leaves
    // alone), in milliseconds.
    struct FrameTimes {
        double wallMs, cpuMs;
    };
    FrameTimes TimedFrame() {
        const double cpuBefore = ThreadCpuMs();
        const auto started = std::chrono::steady_clock::now();
        Frames(1);
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        return {wallMs, ThreadCpuMs() - cpuBefore};
    }
    const std::string& sceneName() { return session_.engine().activeScene().name(); }
    bool playing() const { return session_.playing(); }
    // Runs until the game scene's menu shows (the bot taps it at once); false when it never does.
    bool UntilTheMenu() {
        for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
            if (Modules::mainCharacter != nullptr && Modules::statusGame == StatusGame::menu) return true;
            Frames(1);
        }
        return false;
    }

private:
    AutoplayedSession session_;
};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One whole frame of an autoplayed run at full speed: the bot's look ahead, input, every behaviour, physics,
// animation and the interface's layout (no renderer headless). Ten minutes of play take in every kind of
// pick-up with its countdown, the magnet's pulls, the chaser's clips and the score's growing digits, so
// allocations/frame shows any heap use left in steady play.
void BM_AutoplayedFrame(benchmark::State& state) {
    AutoplayedGame game;
    if (!game.loaded()) return state.SkipWithError("the game's first scene did not load");
    game.Frames(180 * kFramesPerSecond);  // past the speed ramp, every clip bound once
    if (!game.playing()) return state.SkipWithError("the bot is not in a run");
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) game.Frames(1);
    state.counters["allocations/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["still playing"] = game.playing() ? 1 : 0;
}
BENCHMARK(BM_AutoplayedFrame)->Unit(benchmark::kMicrosecond)->Iterations(36000);

// The frames a player waits on around the game scene: the one that switches to it from the loading scene, the
// game scene's first, and the worst of the minute after (its menu, the bot's tap and the start of the run).
void BM_GameSceneFrames(benchmark::State& state) {
    for (auto _ : state) {
        AutoplayedGame game;
        if (!game.loaded()) return state.SkipWithError("the game's first scene did not load");
        const std::string loading = game.sceneName();
        AutoplayedGame::FrameTimes switching{};
        for (int frame = 0; game.sceneName() == loading; ++frame) {
            if (frame == 20 * kFramesPerSecond) return state.SkipWithError("the game scene did not load");
            switching = game.TimedFrame();
        }
        const AutoplayedGame::FrameTimes first = game.TimedFrame();
        AutoplayedGame::FrameTimes worst{};
        for (int frame = 0; frame < 60 * kFramesPerSecond; ++frame) {
            const AutoplayedGame::FrameTimes times = game.TimedFrame();
            worst = {std::max(worst.wallMs, times.wallMs), std::max(worst.cpuMs, times.cpuMs)};
        }
        state.counters["scene switch ms"] = switching.wallMs;
        state.counters["scene switch cpu ms"] = switching.cpuMs;
        state.counters["first frame ms"] = first.wallMs;
        state.counters["first frame cpu ms"] = first.cpuMs;
        state.counters["worst later frame ms"] = worst.wallMs;
        state.counters["worst later frame cpu ms"] = worst.cpuMs;
        state.counters["still playing"] = game.playing() ? 1 : 0;
    }
}
BENCHMARK(BM_GameSceneFrames)->Unit(benchmark::kSecond)->Iterations(1);

// Resident memory at the menu, after the first minute of play and after ten minutes of autoplay.
void BM_AutoplayMemory(benchmark::State& state) {
    for (auto _ : state) {
        AutoplayedGame game;
        if (!game.loaded()) return state.SkipWithError("the game's first scene did not load");
        if (!game.UntilTheMenu()) return state.SkipWithError("the menu did not show");
        const double menu = ResidentMegabytes();
        game.Frames(60 * kFramesPerSecond);
        const double minute = ResidentMegabytes();
        game.Frames(540 * kFramesPerSecond);
        const double tenMinutes = ResidentMegabytes();
        state.counters["menu MB"] = menu;
        state.counters["1 min MB"] = minute;
        state.counters["10 min MB"] = tenMinutes;
        state.counters["growth % from 1 min"] = (tenMinutes - minute) / minute * 100;
        state.counters["growth % from menu"] = (tenMinutes - menu) / menu * 100;
        state.counters["still playing"] = game.playing() ? 1 : 0;
    }
}
BENCHMARK(BM_AutoplayMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace qv
