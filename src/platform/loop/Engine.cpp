/*
 * Drives the game frame by frame and owns the scenes, the behaviour lists and the queues of
 * pending destroys. Tick advances the clocks, then runs systems, starts, fixed steps, updates,
 * routines, delayed calls and rendering in a fixed order. Work that would free objects under a
 * running hook is queued by ScheduleDestroy and LoadScene and done at the end of the tick. A
 * behaviour enters through Register, moves between the live and unstarted lists through
 * LiveChanged, and leaves through Unregister.
 */
#include "platform/loop/Engine.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {

Engine::Engine()
    : persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      activeScene_(std::make_unique<Scene>("Untitled")) {
    if (current_ != nullptr) Log::Warning("a second engine replaces the running one");
    current_ = this;
    SetCurrent(this);
    Time::Reset();
    behaviours_.reserve(4096);
    pendingObjectDestroys_.reserve(64);
    pendingComponentDestroys_.reserve(64);
}

Engine::~Engine() {
    // The scenes go while this engine is still current, so that the behaviours they destroy can
    // unregister; the systems follow after them.
    activeScene_->Clear();
    persistentScene_->Clear();
    activeScene_.reset();
    persistentScene_.reset();
    systems_.clear();
    ownedSystems_.clear();
    // A second engine may have taken over by now, and its registration must stay.
    if (current_ == this) current_ = nullptr;
    if (TryCurrent() == this) SetCurrent(nullptr);
}

void Engine::ComponentAdded(Component& component) {
    if (auto* behaviour = ComponentType::As<Behaviour>(&component)) Register(*behaviour);
}

Engine& Engine::Current() {
    if (current_ == nullptr) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *current_;
}

void Engine::RemoveSystem(EngineSystem& system) { std::erase(systems_, &system); }

void Engine::Register(Behaviour& behaviour) {
    // The index lets Unregister find the slot without a search.
    behaviour.engineIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(&behaviour);
    LiveChanged(behaviour);
}

void Engine::Unregister(Behaviour& behaviour) {
    delayedCalls_.Cancel(behaviour);
    routines_.StopAll(behaviour);
    // An index of -1 means not registered, which makes a repeated call harmless.
    if (behaviour.engineIndex_ < 0) return;
    live_.Remove(behaviour);
    unstarted_.Remove(behaviour);
    // The slot is emptied, not erased, so the indices of the other behaviours hold until
    // CompactBehaviours.
    behaviours_[static_cast<std::size_t>(behaviour.engineIndex_)] = nullptr;
    behaviour.engineIndex_ = -1;
    ++freeBehaviourSlots_;
}

void Engine::LiveChanged(Behaviour& behaviour) {
    if (behaviour.engineIndex_ < 0) return;
    if (behaviour.live_) {
        live_.Insert(behaviour);
        if (!behaviour.started_) unstarted_.Insert(behaviour);
    } else {
        live_.Remove(behaviour);
        unstarted_.Remove(behaviour);
    }
}

// Activity is checked again at each visit, because an earlier hook of the same walk may have
// disabled a behaviour. Those still waiting for Start are passed over.
template <class Hook>
void Engine::ForEachLiveBehaviour(Hook hook) {
    live_.Walk([&hook](Behaviour& behaviour) {
        if (behaviour.started_ && behaviour.isActiveAndEnabled()) hook(behaviour);
    });
}

template <class Hook>
void Engine::ForEachSystem(Hook hook) {
    // A system may be created by another's hook; it joins from the next phase on.
    const std::size_t count = systems_.size();
    for (std::size_t i = 0; i < count; ++i) hook(*systems_[i]);
}

// Registers every behaviour of the subtree afresh with started_ cleared, so Start runs again for
// those that are live. Their delayed calls and routines are dropped on the way.
void Engine::Restart(GameObject& object) {
    for (const auto& component : object.components()) {
        auto* behaviour = ComponentType::As<Behaviour>(component.get());
        if (behaviour == nullptr) continue;
        Unregister(*behaviour);
        behaviour->started_ = false;
        Register(*behaviour);
    }
    for (const auto& child : object.children()) Restart(*child);
}

void Engine::RunPendingStarts() {
    // One that goes live during the walk joins it when it comes later in the order.
    unstarted_.Walk([this](Behaviour& behaviour) {
        if (!behaviour.isActiveAndEnabled()) return;
        // Both are settled before Start runs, so a Start that disables and re-enables its
        // behaviour does not queue it a second time.
        unstarted_.Remove(behaviour);
        behaviour.started_ = true;
        behaviour.Start();
    });
}

void Engine::RunFixedSteps() {
    const double step = Time::fixedDeltaTime;
    // The tolerance keeps rounding in the sum from putting off a step that is due. With a step of
    // 0.02 and a tolerance below 0.01, an accumulator of 0.05 runs two steps and carries 0.01 into
    // the next frame. A step of 0 would otherwise loop for ever.
    while (fixedAccumulator_ + kTimeTolerance >= step && step > 0) {
        fixedAccumulator_ -= step;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        ForEachLiveBehaviour([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
        ForEachSystem([](EngineSystem& system) { system.FixedStep(Time::fixedDeltaTime); });
        Time::inFixedTimeStep = false;
    }
}

void Engine::Tick(float frameSeconds) {
    ++Time::frameCount;
    Time::unscaledDeltaTime = frameSeconds;
    Time::unscaledTimeExact += frameSeconds;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeExact);
    // The cap applies before the scale: a frame of 0.5 s with a maximum of 0.1 and a scale of 2
    // advances the game by 0.2. A negative scale counts as 0. The unscaled clocks above take the
    // full frame.
    const float scaled = std::min(frameSeconds, Time::maximumDeltaTime) * std::max(Time::timeScale, 0.0f);
    Time::timeExact += scaled;
    Time::time = static_cast<float>(Time::timeExact);
    fixedAccumulator_ += scaled;

    ForEachSystem([](EngineSystem& system) { system.BeginFrame(); });
    // Starts run before the fixed steps so that a new behaviour has started by its first
    // FixedUpdate, and again after them so that one created there can still get this frame's
    // Update.
    RunPendingStarts();
    RunFixedSteps();
    RunPendingStarts();
    // The fixed steps leave their own step in deltaTime, so the frame's value is set after them.
    Time::deltaTime = scaled;
    ForEachLiveBehaviour([](Behaviour& behaviour) { behaviour.Update(); });
    routines_.ResumeDue();
    if (Time::timeScale > 0) delayedCalls_.RunDue(Time::timeExact, Time::frameCount);
    ForEachLiveBehaviour([](Behaviour& behaviour) { behaviour.LateUpdate(); });
    ForEachSystem([](EngineSystem& system) { system.Animate(Time::deltaTime); });
    ForEachSystem([](EngineSystem& system) { system.Render(); });
    ForEachSystem([](EngineSystem& system) { system.EndFrame(); });
    // The order matters: destroys empty behaviour slots, compaction closes them, and the scene is
    // swapped last, when no walk over behaviours or systems is under way.
    ProcessDestroys();
    CompactBehaviours();
    ProcessSceneLoad();
}

void Engine::ScheduleDestroy(GameObject* object) {
    // The flag keeps an object from being queued twice; components have no such flag here and are
    // searched for in their list instead.
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    pendingObjectDestroys_.push_back(object);
}

void Engine::ScheduleDestroy(Component* component) {
    if (component == &component->gameObject().transform()) {
        Log::Error("a transform cannot be destroyed apart from its object");
        return;
    }
    if (std::find(pendingComponentDestroys_.begin(), pendingComponentDestroys_.end(), component) ==
        pendingComponentDestroys_.end()) {
        pendingComponentDestroys_.push_back(component);
    }
}

namespace {
// An object counts as within itself.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* at = object; at != nullptr; at = at->parentObject()) {
        if (at == ancestor) return true;
    }
    return false;
}
}  // namespace

void Engine::DestroyImmediate(GameObject* object) {
    // Pending destroys inside this subtree would dangle once it is freed.
    for (GameObject*& pending : pendingObjectDestroys_) {
        // Entries are set to null and not erased, because ProcessDestroys may be going through
        // this list by index.
        if (pending != nullptr && pending != object && IsWithin(pending, object)) pending = nullptr;
    }
    for (Component*& pending : pendingComponentDestroys_) {
        if (pending != nullptr && IsWithin(&pending->gameObject(), object)) pending = nullptr;
    }
    object->RunDestroyHooks();
    auto& list = object->OwningList();
    std::erase_if(list, [object](const auto& owned) { return owned.get() == object; });
}

void Engine::ProcessDestroys() {
    for (std::size_t i = 0; i < pendingComponentDestroys_.size(); ++i) {
        // Hooks may append to the list and reallocate it, so the loop goes by index, rereads the
        // size and empties each slot before acting on it.
        Component* component = std::exchange(pendingComponentDestroys_[i], nullptr);
        if (component == nullptr) continue;
        GameObject& owner = component->gameObject();
        component->Deactivate();
        // A component that never awoke gets no OnDestroy.
        if (component->awoken_) component->OnDestroy();
        std::erase_if(owner.components_, [component](const auto& owned) { return owned.get() == component; });
    }
    pendingComponentDestroys_.clear();
    // Destroy hooks may destroy more; those are handled in the same pass.
    for (std::size_t i = 0; i < pendingObjectDestroys_.size(); ++i) {
        GameObject* object = std::exchange(pendingObjectDestroys_[i], nullptr);
        if (object != nullptr) DestroyImmediate(object);
    }
    pendingObjectDestroys_.clear();
}

void Engine::CompactBehaviours() {
    if (freeBehaviourSlots_ == 0) return;
    std::erase(behaviours_, nullptr);
    // Indices must match the closed-up list: from A, empty, B the list becomes A, B and B's index
    // drops from 2 to 1.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->engineIndex_ = static_cast<int>(i);
    freeBehaviourSlots_ = 0;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadScene(const std::string& name) {
    // Only notes the request; a later one before the end of the tick takes its place.
    pendingLoad_ = std::make_shared<SceneLoadOperation>();
    pendingLoad_->sceneName = name;
    return pendingLoad_;
}

void Engine::ProcessSceneLoad() {
    if (!pendingLoad_) return;
    // Moving the request out first means that a LoadScene called during the swap is kept for the
    // next tick.
    const std::shared_ptr<SceneLoadOperation> load = std::move(pendingLoad_);
    load->failed = !SwapScene(load->sceneName);
    load->progress = 1;
    // Set after a failure too, so a caller that waits for isDone must also look at failed.
    load->isDone = true;
}

bool Engine::LoadSceneNow(const std::string& name) { return SwapScene(name); }

bool Engine::SwapScene(const std::string& name) {
    if (!sceneBuilder_) {
        Log::Error("no scene builder is set; cannot load scene '" + name + "'");
        return false;
    }
    // The new scene is already the active one while the builder fills it. The old one is set aside
    // untouched, so a failed build can be cleared and the old scene put back.
    std::unique_ptr<Scene> previous = std::exchange(activeScene_, std::make_unique<Scene>(name));
    if (!sceneBuilder_(*activeScene_, name)) {
        activeScene_->Clear();
        activeScene_ = std::move(previous);
        Log::Error("scene '" + name + "' was not loaded; '" + activeScene_->name() + "' stays");
        return false;
    }
    // Cleared only once the new scene is built, so both exist side by side until here.
    previous->Clear();
    return true;
}

}  // namespace qv
