#include <benchmark/benchmark.h>

#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroController.h"
#include "runner/HeroTemplates.h"
#include "support/AllocationCounter.h"

namespace qv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;
// A swipe every this many frames: a lane change, a jump or a roll under way most of the time.
constexpr int kFramesPerSwipe = 30;

// Flat ground of three lane slabs and, when asked, Max running on it in play.
class HeroRun {
public:
    explicit HeroRun(bool withHero) {
        for (const float x : {-5.25f, 0.0f, 5.25f}) {
            GameObject& slab = GameObject::Create("Slab");
            slab.SetLayer(Layers::kTerrain);
            slab.transform().SetPosition({x, -0.5f, 0});
            slab.transform().SetLocalScale({5.5f, 1, 80});
            slab.AddComponent<BoxCollider>();
        }
        Modules::statusGame = StatusGame::play;
        if (!withHero) return;
        Assets::SetRoot(QV_ASSETS);
        GameObject* object = HeroTemplates::Create("001");
        if (object == nullptr) return;
        hero = object->GetComponent<HeroController>();
        Modules::mainCharacter = object;
        hero->ReStart();
        for (int frame = 0; frame < 30; ++frame) engine.Tick(kFrame);
    }
    ~HeroRun() {
        Modules::statusGame = StatusGame::menu;
        Modules::mainCharacter = nullptr;
    }

    // Left, right, up, down in turn; refused swipes wait in the buffer as in a real run.
    void Swipe(int count) {
        if (hero == nullptr) return;
        switch (count % 4) {
            case 0:
                hero->numberLaneOld > 0 ? hero->MoveLeft(true) : hero->MoveRight(true);
                break;
            case 1:
                hero->MoveUp(true);
                break;
            case 2:
                hero->numberLaneOld < 0 ? hero->MoveRight(true) : hero->MoveLeft(true);
                break;
            default:
                hero->MoveDown(true);
                break;
        }
    }

    Engine engine;
    HeroController* hero = nullptr;
};

void ReportAllocations(benchmark::State& state, std::size_t before, const char* name) {
    const double allocations = static_cast<double>(bench::AllocationCount() - before);
    state.counters[name] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}

// The hero's own per-frame step (clip fallback, lane change, rise, bounce-back, bounds) with a lane change
// always under way, since that path also casts the ground probe when it ends.
void BM_HeroUpdate(benchmark::State& state) {
    HeroRun run(true);
    if (run.hero == nullptr) return state.SkipWithError("character 001 could not be built");
    Time::deltaTime = kFrame;
    int swipes = 0;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        if (run.hero->doneMoveLeftRight) run.Swipe(2 * (swipes++ % 2));
        run.hero->Update();
    }
    ReportAllocations(state, before, "allocs/update");
}
BENCHMARK(BM_HeroUpdate);

// A whole 60 Hz engine frame with or without the hero swiping: its physics body and contacts, its clip
// player on the 11-bone rig and its update. The difference of the two is the hero's per-frame cost.
void BM_Frame(benchmark::State& state) {
    const bool withHero = state.range(0) != 0;
    HeroRun run(withHero);
    if (withHero && run.hero == nullptr) return state.SkipWithError("character 001 could not be built");
    int frame = 0;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        if (++frame % kFramesPerSwipe == 0) run.Swipe(frame / kFramesPerSwipe);
        run.engine.Tick(kFrame);
    }
    ReportAllocations(state, before, "allocs/frame");
    if (withHero) state.counters["lane"] = run.hero->numberLaneOld;
}
BENCHMARK(BM_Frame)->ArgName("hero")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One physics step with or without the hero standing on the road: its body, kept awake as the hero's
// update keeps it during a run, and its resting ground contact. The difference is the hero's per-step cost.
void BM_PhysicsStep(benchmark::State& state) {
    const bool withHero = state.range(0) != 0;
    HeroRun run(withHero);
    if (withHero && run.hero == nullptr) return state.SkipWithError("character 001 could not be built");
    PhysicsWorld& physics = run.engine.GetOrCreateSystem<PhysicsWorld>();
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        if (withHero) run.hero->body()->WakeUp();
        physics.FixedStep(kStep);
    }
    ReportAllocations(state, before, "allocs/step");
}
BENCHMARK(BM_PhysicsStep)->ArgName("hero")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
