#include <benchmark/benchmark.h>

#include <vector>

#include "core/GameSceneLoader.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "frontend/pages/CountdownPanelsService.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "runner/HeroController.h"
#include "runner/HeroControllerService.h"
#include "runner/HeroPowerUps.h"
#include "support/AllocationCounter.h"
#include "track/BonusRoadTrapProbe.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/MoveToMagnet.h"

namespace qv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;
constexpr int kPulledCoins = 30;

// The power-up run scene with Max running, the airborne pools and the countdown container in place.
class PowerUpRun {
public:
    PowerUpRun() {
        Assets::SetRoot(QV_ASSETS);
        previous_ = Services();
        Services().hero = &heroService_;
        Services().powerUps = &powerUps_;
        Services().bonusRoad = &powerUps_;
        Services().balloon = &powerUps_;
        Services().countdownPanels = &countdownPanels_;
        Services().trapProbe = &trapProbe_;
        Modules::gameGuide = "NO";
        engine.SetSceneBuilder(GameSceneLoader::Load);
        loaded_ = engine.LoadSceneNow("PowerUpRun");
        Run(2.0f, kFrame);
        if (Modules::mainCharacter != nullptr) hero = Modules::mainCharacter->GetComponent<HeroController>();
    }
    ~PowerUpRun() {
        Modules::RestoreAll();
        Services() = previous_;
    }
    bool Ready(benchmark::State& state) const {
        if (loaded_ && hero != nullptr && Modules::poolOthers != nullptr) return true;
        state.SkipWithError("the power-up run did not start");
        return false;
    }
    // A power-up that outlasts the measurement.
    void Take(TypeItems item) {
        Modules::timeUseRocket = Modules::timeUseMagnet = {100000, 100000};
        hero->RunFunctionItem(item, 0, false);
    }
    void Run(float seconds, float frame) {
        for (float t = 0; t < seconds; t += frame) engine.Tick(frame);
    }

    Engine engine;
    HeroController* hero = nullptr;

private:
    GameServices previous_;
    HeroControllerService heroService_;
    HeroPowerUps powerUps_;
    CountdownPanelsService countdownPanels_;
    BonusRoadTrapProbe trapProbe_;
    bool loaded_ = false;
};

void ReportAllocations(benchmark::State& state, std::size_t before, const char* name) {
    const double allocations = static_cast<double>(bench::AllocationCount() - before);
    state.counters[name] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}

// One physics step of a jetpack flight with the coin magnet on: the airborne coin lines being laid and
// collected, and 30 coins around the magnet being pulled; a coin counted is laid out again for the next pull.
void BM_MagnetPullsThirtyCoinsInFlight(benchmark::State& state) {
    PowerUpRun run;
    if (!run.Ready(state)) return;
    run.Take(TypeItems::magnet);
    run.Take(TypeItems::jetpack);
    run.Run(2.0f, kStep);
    const GameObject* coinPrefab = SceneData::Prefab("items/Coin");
    GameObject* magnet = Modules::GetChildObject(*Modules::mainCharacter, "Magnet");
    if (coinPrefab == nullptr || magnet == nullptr) return state.SkipWithError("no coin prefab or worn magnet");
    std::vector<GameObject*> coins;
    for (int i = 0; i < kPulledCoins; ++i) {
        coins.push_back(&Instantiate(*coinPrefab, nullptr));
        coins.back()->SetActive(false);
    }
    int laid = -kPulledCoins;
    const auto layOut = [&] {
        const Vector3 centre = magnet->transform().position();
        for (GameObject* coin : coins) {
            if (coin->activeSelf()) continue;
            coin->SetActive(true);
            coin->transform().GetChild(0)->gameObject().SetActive(true);
            coin->transform().SetPosition(
                centre + Vector3{Random::Range(-6.0f, 6.0f), Random::Range(-3.0f, 3.0f), Random::Range(2.0f, 6.0f)});
            ++laid;
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        layOut();
        state.ResumeTiming();
        run.engine.Tick(kStep);
    }
    state.counters["coins counted/step"] =
        benchmark::Counter(static_cast<double>(laid) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MagnetPullsThirtyCoinsInFlight)->Unit(benchmark::kMicrosecond);

// Frames of a jetpack flight at its height, coin lines being laid and collected. Argument 1 lays airborne
// pick-ups beside the lines as the pools do (5 in 100 lines); taking one attaches its worn model and opens
// its countdown, which allocate; argument 0 flies over coin lines alone.
void BM_JetpackFlightFrame(benchmark::State& state) {
    PowerUpRun run;
    if (!run.Ready(state)) return;
    if (state.range(0) == 0) Modules::poolOthers->GetComponent<HighItemsController>()->percentItems = 0;
    run.Take(TypeItems::jetpack);
    run.Run(4.0f, kFrame);
    const int coinsBefore = Modules::coinPlayer;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) run.engine.Tick(kFrame);
    ReportAllocations(state, before, "allocs/frame");
    state.counters["flying"] = Modules::useRocket ? 1 : 0;
    state.counters["coins collected"] = static_cast<double>(Modules::coinPlayer - coinsBefore);
}
BENCHMARK(BM_JetpackFlightFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
