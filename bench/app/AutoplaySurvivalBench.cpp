/*
 * Runs the game as a headless child process once per seed and measures how long its bot lasts
 * before the first crash. The benchmark starts the seeds in batches of asynchronous tasks; each
 * task waits for its process, reads the JSON report left in a shared temporary folder and hands
 * back one result. A negative time marks a run that gave no result, and a single one fails the
 * benchmark before any totals are taken. Otherwise the results go to stderr seed by seed and into
 * the counters.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

constexpr int kSeeds = 20;
constexpr int kParallel = 4;

// How long the bot lasted in one seeded run of the shipped game from its first scene: until its first crash,
// or the whole run when it never crashed.
struct Survival {
    unsigned seed = 0;
    // Stays below zero until a time is read from the report, so a failed run can't pass for a very
    // short one.
    double seconds = -1;
    bool crashed = false;
    std::string diedOn;
};

// The run's length, QV_SURVIVAL_SECONDS when set; ten minutes otherwise.
int RunSeconds() {
    const char* given = std::getenv("QV_SURVIVAL_SECONDS");
    // atoi gives 0 for text that is not a number, so a malformed, zero or negative setting falls
    // back to 600 just as an unset one does.
    const int seconds = given != nullptr ? std::atoi(given) : 0;
    return seconds > 0 ? seconds : 600;
}

Survival Play(unsigned seed, const fs::path& folder) {
    // Runs of one batch overlap, so each seed writes a report file of its own.
    const fs::path report = folder / ("seed-" + std::to_string(seed) + ".json");
    const std::string command = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " + std::string(QV_GAME) +
                                " --headless --autoplay --returning-player --assets " + QV_ASSETS + " --seed " +
                                std::to_string(seed) + " --seconds " + std::to_string(RunSeconds()) + " --report " +
                                report.string() + " > /dev/null 2>&1";
    Survival survival{seed};
    if (std::system(command.c_str()) != 0) return survival;
    std::ifstream stream(report);
    const nlohmann::json summary = nlohmann::json::parse(stream, nullptr, false)["autoplay"];
    if (summary.is_discarded() || !summary.is_object()) return survival;
    // Only the first entry counts, since play after the first crash is not part of the measure.
    // With no entry the bot lasted the whole run.
    if (!summary["runs"].empty()) {
        survival.crashed = true;
        survival.seconds = summary["runs"][0]["seconds"].get<double>();
        survival.diedOn = summary["runs"][0]["diedOn"].get<std::string>();
    } else if (summary.contains("runningSeconds")) {
        survival.seconds = summary["runningSeconds"].get<double>();
    }
    return survival;
}

// The bot's seconds until its first crash over twenty seeds, with the worst seed and what it ran into.
void BM_AutoplaySurvival(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("quorvex-survival-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (auto _ : state) {
        std::vector<Survival> results;
        // With 20 seeds and batches of 4 this starts at 1, 5, 9, 13 and 17. A batch is collected
        // in full before the next begins, so at most four games compete for the machine.
        for (unsigned first = 1; first <= kSeeds; first += kParallel) {
            std::vector<std::future<Survival>> batch;
            for (unsigned seed = first; seed < first + kParallel && seed <= kSeeds; ++seed)
                batch.push_back(std::async(std::launch::async, Play, seed, folder));
            for (auto& run : batch) results.push_back(run.get());
        }
        if (std::any_of(results.begin(), results.end(), [](const Survival& s) { return s.seconds < 0; })) {
            state.SkipWithError("a seeded run failed or wrote no report");
            // Leaving by break rather than return lets the folder still be removed below.
            break;
        }
        double total = 0;
        int crashes = 0;
        for (const Survival& s : results) {
            total += s.seconds;
            crashes += s.crashed ? 1 : 0;
            std::fprintf(stderr, "seed %2u: %7.1f s%s%s\n", s.seed, s.seconds,
                         s.crashed ? ", crashed into " : ", no crash", s.diedOn.c_str());
        }
        const Survival& worst = *std::min_element(
            results.begin(), results.end(), [](const Survival& a, const Survival& b) { return a.seconds < b.seconds; });
        state.counters["average s"] = total / static_cast<double>(results.size());
        state.counters["worst seed"] = worst.seed;
        state.counters["worst s"] = worst.seconds;
        state.counters["crashes"] = crashes;
        state.counters["run s"] = RunSeconds();
        state.SetLabel(worst.crashed ? "worst died on " + worst.diedOn : "no seed crashed");
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_AutoplaySurvival)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
