#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/DelayedCalls.h"
#include "platform/loop/EngineSystem.h"
#include "platform/loop/OrderedBehaviours.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/object/ObjectWorld.h"
#include "platform/object/Scene.h"

namespace qv {

class Behaviour;
class Component;
class GameObject;

// Progress of a scene loaded by name; the switch happens at the end of a frame.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool failed = false;
};

// The engine: owns the scenes, drives every behaviour and system in the fixed tick order.
//   input -> fixed steps (FixedUpdate, physics, contacts) -> Update -> routines -> delayed calls
//   -> LateUpdate -> animation -> render -> destruction -> scene change
// Starts run before the fixed steps and again before Update. Each walk of behaviours (Start, FixedUpdate, Update,
// LateUpdate) goes in registration order over the live ones only (active and enabled): a behaviour joins the walks
// as it goes live and leaves as it stops, and one waiting for its Start is queued as it goes live, so pooled
// objects that sit inactive cost a tick nothing. Within a walk, a behaviour switched on by an earlier one's hook is
// visited if it comes later in the order; one added during the walk waits for its Start.
class Engine final : public ObjectWorld {
public:
    // Builds the objects of a named scene into an empty scene; false when the scene data is broken.
    using SceneBuilder = std::function<bool(Scene& scene, const std::string& name)>;

    Engine();
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent() { return current_; }

    // Runs one frame of the given length in seconds (unscaled).
    void Tick(float frameSeconds);

    Scene& activeScene() override { return *activeScene_; }
    Scene& persistentScene() override { return *persistentScene_; }

    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Replaces the active scene at the end of the frame; survivors of DontDestroyOnLoad stay.
    std::shared_ptr<SceneLoadOperation> LoadScene(const std::string& name);
    // Loads now, outside the tick; false when the scene data is broken (the old scene is then kept).
    bool LoadSceneNow(const std::string& name);

    void AddSystem(EngineSystem& system) { systems_.push_back(&system); }
    void RemoveSystem(EngineSystem& system);  // not from inside a system's hook
    // The engine's one system of type T, created and added on first use; it lives until the engine
    // ends, after the scenes, so components may still reach it from their destroy hooks.
    template <class T>
    T& GetOrCreateSystem() {
        for (const auto& owned : ownedSystems_) {
            if (auto* typed = dynamic_cast<T*>(owned.get())) return *typed;
        }
        ownedSystems_.push_back(std::make_unique<T>());
        AddSystem(*ownedSystems_.back());
        return static_cast<T&>(*ownedSystems_.back());
    }
    template <class T>
    T* FindSystem() const {
        for (const auto& owned : ownedSystems_) {
            if (auto* typed = dynamic_cast<T*>(owned.get())) return typed;
        }
        return nullptr;
    }

    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineScheduler& routines() { return routines_; }

    void ScheduleDestroy(GameObject* object) override;
    void ScheduleDestroy(Component* component) override;
    // Destroys the object and its children now; for loaders and tests, never during a tick's hooks.
    void DestroyImmediate(GameObject* object) override;
    // A behaviour added to an object joins the walks.
    void ComponentAdded(Component& component) override;

    // Lets the behaviours of a reused object begin again as if just added: each waits for its Start and then
    // runs after every behaviour added before, as a fresh copy would.
    void Restart(GameObject& object);

    std::size_t behaviourCount() const { return behaviours_.size() - freeBehaviourSlots_; }
    // The live behaviours the per-frame walks visit, and those of them still waiting for their Start.
    std::size_t liveBehaviourCount() const { return live_.size(); }
    std::size_t unstartedLiveBehaviourCount() const { return unstarted_.size(); }

private:
    friend class GameObject;
    friend class Behaviour;

    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void LiveChanged(Behaviour& behaviour);
    void RunPendingStarts();
    void RunFixedSteps();
    template <class Hook>
    void ForEachLiveBehaviour(Hook hook);
    template <class Hook>
    void ForEachSystem(Hook hook);
    void ProcessDestroys();
    void CompactBehaviours();
    void ProcessSceneLoad();
    bool SwapScene(const std::string& name);

    static inline Engine* current_ = nullptr;

    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    std::vector<Behaviour*> behaviours_;
    OrderedBehaviours live_{4096};
    OrderedBehaviours unstarted_{4096};  // live, Start not yet run
    std::size_t freeBehaviourSlots_ = 0;
    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
    std::vector<GameObject*> pendingObjectDestroys_;
    std::vector<Component*> pendingComponentDestroys_;
    std::shared_ptr<SceneLoadOperation> pendingLoad_;
    SceneBuilder sceneBuilder_;
    DelayedCalls delayedCalls_;
    RoutineScheduler routines_;
    double fixedAccumulator_ = 0;
};

}  // namespace qv
