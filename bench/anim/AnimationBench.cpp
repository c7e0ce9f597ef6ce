/*
 * Measures one engine tick with 200 runners playing a shared clip and 20 dialogs driven by
 * animator controllers, and counts the heap allocations per tick. The clip goes into the library
 * before the runners that name it are built, and the library is emptied at the end. Warm-up and
 * timed loop run the same tick closure, so the frame counter and the rhythm of opening and closing
 * carry over from one to the other.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/anim/AnimatableProperties.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "support/AllocationCounter.h"

namespace qv {
namespace {

// Paths from the runner's root that the clip's tracks aim at. AddRunner builds the same tree by
// name, so a change here needs the same change there.
constexpr const char* kLimbs[] = {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/LegL", "Body/LegR"};

class Panel final : public Component, public AnimatableProperties {
    QV_COMPONENT(Panel)

public:
    float alpha = 1;
    // The one property has index 0, and -1 means the name is unknown. The getter and setter can
    // therefore ignore their index.
    int FindAnimatedProperty(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
    float GetAnimatedProperty(int) const override { return alpha; }
    void SetAnimatedProperty(int, float value) override { alpha = value; }
};

// Takes the events of the clips, so no warning about unhandled ones falls in the measure.
class Listener final : public Behaviour {
    QV_COMPONENT(Listener)

public:
    int heard = 0;
    const OperationTable& Operations() const override {
        // Built on the first call and shared by every Listener, so later lookups build nothing.
        static const OperationTable table =
            OperationTable::Of<Listener>({{"Footstep", &Listener::Hear}, {"DisableObjects", &Listener::Hear}});
        return table;
    }
    void Hear() { ++heard; }
};

AnimationTrack Track(const char* target, const char* property, Vector3 from, Vector3 to) {
    AnimationTrack track;
    track.target = target;
    track.SetProperty(property);
    // The last key repeats the first at 0.8 s, the clip's full length, so the loop restarts
    // without a jump.
    track.keys = {{0, from}, {0.4f, to}, {0.8f, from}};
    return track;
}

// A run cycle: every limb swings and bobs, as the hero's rig does.
void AddRunClip() {
    AnimationClip run{"BenchRun", 0.8f, WrapMode::loop, {}, {{0.4f, "Footstep"}}};
    for (const char* limb : kLimbs) {
        run.tracks.push_back(Track(limb, "localEulerAngles", {-30, 0, 0}, {30, 0, 0}));
        // The bob is a single number, so it sits in the first component of each key and the other
        // two stay 0.
        run.tracks.push_back(Track(limb, "localPosition.y", {0, 0, 0}, {0.1f, 0, 0}));
    }
    std::vector<std::string> errors;
    AnimationLibrary::AddClip(std::move(run), errors);
}

GameObject& AddRunner(int index) {
    GameObject& runner = GameObject::Create("Runner" + std::to_string(index));
    // Kept inactive until the limbs, the listener and the clip list are in place, so that
    // activation finds a complete runner.
    runner.SetActive(false);
    GameObject& body = GameObject::Create("Body", &runner.transform());
    for (const char* limb : {"Head", "ArmL", "ArmR", "LegL", "LegR"}) GameObject::Create(limb, &body.transform());
    runner.AddComponent<Listener>();
    runner.AddComponent<ClipPlayer>().clips = {"BenchRun"};
    runner.SetActive(true);
    return runner;
}

void BM_Animate200RunnersAnd20Dialogs(benchmark::State& state) {
    Engine engine;
    AddRunClip();
    for (int i = 0; i < 200; ++i) AddRunner(i);
    std::vector<Animator*> dialogs;
    for (int i = 0; i < 20; ++i) {
        GameObject& dialog = GameObject::Create("Dialog" + std::to_string(i));
        dialog.SetActive(false);
        dialog.AddComponent<Panel>();
        dialog.AddComponent<Listener>();
        Animator& animator = dialog.AddComponent<Animator>();
        animator.controller = "Dialog";
        dialog.SetActive(true);
        dialogs.push_back(&animator);
    }
    // Dialogs open and close over and over, so state changes are part of the measure.
    long frame = 0;
    const auto tick = [&] {
        // Fires on frames 0, 30, 60 and 90 of the warm-up. As 120 is a multiple of 30, the first
        // timed tick fires the triggers as well.
        if (frame++ % 30 == 0) {
            for (Animator* dialog : dialogs) dialog->SetTrigger(dialog->IsInState("Open") ? "TriClose" : "TriOpen");
        }
        engine.Tick(1.0f / 60.0f);
    };
    for (int warm = 0; warm < 120; ++warm) tick();  // every clip bound once

    const std::size_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) tick();
    const double allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    state.counters["allocs/tick"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    // The library is reached through static calls and outlives the engine. The benchmark library
    // may call this function several times, and each call adds BenchRun again.
    AnimationLibrary::Clear();
}
BENCHMARK(BM_Animate200RunnersAnd20Dialogs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
