#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A fresh folder for one benchmark's data and sound cache, removed after it.
class Scratch {
public:
    Scratch() : path_(std::filesystem::temp_directory_path() / ("quorvex-startup-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~Scratch() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct StartupFigures {
    double toFirstTickMs = -1;  // from the spawn to the game's "first tick after" line
    double ownFigureMs = -1;    // what the game itself reports
    double untilExitMs = -1;    // from the spawn to the exit, for a run that reports no first tick
    int exitStatus = -1;
};

// The game built beside this benchmark, or another build named by QV_GAME_BINARY to compare with.
const char* GameBinary() {
    const char* other = std::getenv("QV_GAME_BINARY");
    return other != nullptr && other[0] != '\0' ? other : QV_GAME;
}

// Starts the game with these arguments and times it from the spawn until it reports its first tick, or (for a
// run that has none, such as --help) until it exits.
StartupFigures TimeRun(std::vector<std::string> arguments, const std::filesystem::path& scratch) {
    std::vector<std::string> environment{"XDG_CACHE_HOME=" + (scratch / "cache").string(), "SDL_VIDEODRIVER=offscreen",
                                         "ALSOFT_DRIVERS=null", "HOME=" + scratch.string()};
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    for (std::string& variable : environment) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    StartupFigures figures;
    const Clock::time_point started = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, GameBinary(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return figures;
    }
    FILE* output = ::fdopen(pipeEnds[0], "r");
    char line[512];
    while (std::fgets(line, sizeof line, output) != nullptr) {
        double own = 0;
        if (const char* found = std::strstr(line, "first tick after ");
            found && figures.toFirstTickMs < 0 && std::sscanf(found, "first tick after %lf", &own) == 1) {
            figures.toFirstTickMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            figures.ownFigureMs = own;
        }
    }
    std::fclose(output);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (figures.toFirstTickMs < 0)
        figures.untilExitMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    figures.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return figures;
}

// Starts the game for one frame of the scene (nullptr: the game's first scene).
StartupFigures RunOneFrame(bool headless, const std::filesystem::path& scratch, const char* scene) {
    std::vector<std::string> arguments{
        GameBinary(), "--seconds", "0.01", "--assets", QV_ASSETS, "--data-dir", (scratch / "data").string()};
    if (scene != nullptr) arguments.insert(arguments.end(), {"--scene", scene});
    if (headless) arguments.insert(arguments.begin() + 1, "--headless");
    return TimeRun(std::move(arguments), scratch);
}

void TimeStartups(benchmark::State& state, bool headless, bool keepCache, const char* scene = "TrackDemo") {
    const Scratch scratch;
    RunOneFrame(headless, scratch.path(), scene);
    double ownTotal = 0;
    for (auto _ : state) {
        if (!keepCache) {
            state.PauseTiming();
            // Only the game's own cache: the GL driver keeps its compiled shaders beside it.
            std::filesystem::remove_all(scratch.path() / "cache" / "quorvex");
            state.ResumeTiming();
        }
        const StartupFigures figures = RunOneFrame(headless, scratch.path(), scene);
        if (figures.toFirstTickMs < 0 || figures.exitStatus != 0) {
            state.SkipWithError("the game did not report its first tick");
            return;
        }
        state.SetIterationTime(figures.toFirstTickMs / 1000.0);
        ownTotal += figures.ownFigureMs;
    }
    state.counters["own figure ms"] = ownTotal / static_cast<double>(state.iterations());
}

// From the spawn of the game to its first tick, as a player or a script would wait for it.
void BM_HeadlessToFirstTick(benchmark::State& state) { TimeStartups(state, true, true); }
void BM_WindowedToFirstTickWarmCache(benchmark::State& state) { TimeStartups(state, false, true); }
void BM_WindowedToFirstTickColdCache(benchmark::State& state) { TimeStartups(state, false, false); }
// To the first frame of the game scene with its menu, the saved progress loaded and the pool started: the
// loading scene's own waits (a second before the pool, 1.2 s of closing effect) left out.
void BM_HeadlessToGameMenu(benchmark::State& state) { TimeStartups(state, true, true, "MainGame"); }
// The default scene's first tick headless against the least the binary can do, `--help`, the two runs taken in
// turn so that both see the same machine.
void BM_HeadlessDefaultSceneOverHelp(benchmark::State& state) {
    const Scratch scratch;
    RunOneFrame(true, scratch.path(), nullptr);
    std::vector<double> ticks, helps;
    for (auto _ : state) {
        const StartupFigures help = TimeRun({GameBinary(), "--help"}, scratch.path());
        const StartupFigures tick = RunOneFrame(true, scratch.path(), nullptr);
        if (help.untilExitMs < 0 || help.exitStatus != 0 || tick.toFirstTickMs < 0 || tick.exitStatus != 0) {
            return state.SkipWithError("the game did not report its first tick, or --help failed");
        }
        state.SetIterationTime(tick.toFirstTickMs / 1000.0);
        ticks.push_back(tick.toFirstTickMs);
        helps.push_back(help.untilExitMs);
    }
    const auto median = [](std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    const double tickMs = median(ticks), helpMs = median(helps);
    state.counters["help ms"] = helpMs;
    state.counters["first tick / help"] = tickMs / helpMs;
}
BENCHMARK(BM_HeadlessDefaultSceneOverHelp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_HeadlessToGameMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_HeadlessToFirstTick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_WindowedToFirstTickWarmCache)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_WindowedToFirstTickColdCache)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
