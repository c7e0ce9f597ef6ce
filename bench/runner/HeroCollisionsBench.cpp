#include <benchmark/benchmark.h>

#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/object/SceneData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "runner/HeroController.h"
#include "runner/HeroTemplates.h"
#include "support/AllocationCounter.h"
#include "track/BarrierInformation.h"
#include "track/TerrainController.h"

namespace qv {
namespace {

constexpr float kStep = 0.02f;

// The hub back to a fresh run with no scene references, before and after each benchmark.
void ResetHub() {
    Modules::ResetGame();
    Modules::gameGuide = "NO";
    Modules::mainCharacter = nullptr;
}

// The track demo (every chunk with its obstacles) scrolling under Max on a hoverboard that is renewed
// each step, so the obstacles he meets are classified, absorbed and cleared while the run goes on.
class CrashingRun {
public:
    CrashingRun() {
        ResetHub();
        Assets::SetRoot(QV_ASSETS);
        engine.SetSceneBuilder(SceneData::LoadScene);
        loaded = engine.LoadSceneNow("TrackDemo");
        for (int frame = 0; frame < 300; ++frame) engine.Tick(kStep);
        GameObject* object = HeroTemplates::Create("001");
        if (object == nullptr) return;
        hero = object->GetComponent<HeroController>();
        Modules::mainCharacter = object;
        hero->ReStart();
    }
    ~CrashingRun() { ResetHub(); }

    bool Ready(benchmark::State& state) const {
        TerrainController* track = TerrainController::OnMainCamera();
        if (loaded && hero != nullptr && track != nullptr && !track->listShowTerrain.empty()) return true;
        state.SkipWithError("the track demo or the hero did not load");
        return false;
    }
    void Step() {
        Modules::statusGame = StatusGame::play;
        Modules::useSkis = true;
        Modules::distanceEnemy = 2;
        engine.Tick(kStep);
        absorbed += Modules::useSkis ? 0 : 1;
    }

    Engine engine;
    bool loaded = false;
    HeroController* hero = nullptr;
    long absorbed = 0;  // steps in which the board took a crash
};

// One physics step of the whole run (track, obstacles, hero and every contact it gets).
void BM_StepFullTrackWithContacts(benchmark::State& state) {
    CrashingRun run;
    if (!run.Ready(state)) return;
    for (int warm = 0; warm < 100; ++warm) run.Step();
    run.absorbed = 0;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) run.Step();
    const auto perStep = [&](double count) {
        return benchmark::Counter(count / static_cast<double>(state.iterations()));
    };
    state.counters["crashes/step"] = perStep(static_cast<double>(run.absorbed));
    state.counters["allocs/step"] = perStep(static_cast<double>(bench::AllocationCount() - before));
}
BENCHMARK(BM_StepFullTrackWithContacts)->Unit(benchmark::kMicrosecond);

// One contact start as the physics step delivers it: classified from its four points and the obstacle's
// information; a landing on a ramp, a side contact of a wall on the hoverboard's wall ride (already
// running, so nothing more happens) and a crash on the bonus road (which only ends the road).
void BM_ContactStart(benchmark::State& state) {
    ResetHub();
    Engine engine;
    Assets::SetRoot(QV_ASSETS);
    GameObject* object = HeroTemplates::Create("001");
    if (object == nullptr) {
        state.SkipWithError("the hero did not build");
        return;
    }
    object->SetActive(true);
    HeroController& hero = *object->GetComponent<HeroController>();
    Modules::statusGame = StatusGame::play;
    Modules::useBonus = true;
    hero.handleJumpSkisWall = 1;

    struct Touch {
        GameObject* object;
        float pointY;
        float pointX;
    };
    auto obstacle = [](const char* name, Vector3 position, TypeBarrier type, bool wall) -> GameObject& {
        GameObject& touched = GameObject::Create(name);
        touched.SetLayer(Layers::kBarrier);
        touched.transform().SetPosition(position);
        touched.AddComponent<BoxCollider>();
        auto& information = touched.AddComponent<BarrierInformation>();
        information.typeBarrier = type;
        information.isWallLeft = wall;
        return touched;
    };
    const Touch touches[] = {
        {&obstacle("Ramp", {0, 0, 2}, TypeBarrier::neverFall, false), 0.05f, 0},
        {&obstacle("Wall", {-8, 2, 0}, TypeBarrier::normal, true), 1.5f, -0.8f},
        {&obstacle("Block", {0, 2, 3}, TypeBarrier::normal, false), 1.5f, 0},
    };
    Collision collisions[3];
    for (int i = 0; i < 3; ++i) {
        collisions[i].gameObject = touches[i].object;
        collisions[i].collider = touches[i].object->GetComponent<BoxCollider>();
        for (const float z : {0.5f, 0.6f}) {
            for (const float dx : {-0.1f, 0.1f})
                collisions[i].contacts.Add({{touches[i].pointX + dx, touches[i].pointY, z}, {0, 0, -1}});
        }
    }
    int next = 0;
    for (auto _ : state) {
        hero.OnCollisionEnter(collisions[next]);
        next = (next + 1) % 3;
        benchmark::DoNotOptimize(hero.typeCollider);
    }
    ResetHub();
}
BENCHMARK(BM_ContactStart)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace qv
