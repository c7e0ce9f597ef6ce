#pragma once

namespace qv {

class Component;
class GameObject;
class Scene;

// The world game objects live in, as the object layer needs it: the scenes to make roots in and to search,
// destruction deferred to the end of the frame (or done at once, for loaders), and the word that a component
// was added, which the loop needs to walk behaviours. The running engine is the one world; objects know no more
// of it.
class ObjectWorld {
public:
    virtual ~ObjectWorld() = default;

    virtual Scene& activeScene() = 0;
    virtual Scene& persistentScene() = 0;
    virtual void ScheduleDestroy(GameObject* object) = 0;
    virtual void ScheduleDestroy(Component* component) = 0;
    // Destroys the object and its children now; for loaders and tests, never during a tick's hooks.
    virtual void DestroyImmediate(GameObject* object) = 0;
    virtual void ComponentAdded(Component& component) = 0;

    // The running world; a program error (logged, then aborting) when there is none.
    static ObjectWorld& Current();
    static ObjectWorld* TryCurrent() { return current_; }

protected:
    static void SetCurrent(ObjectWorld* world) { current_ = world; }

private:
    static inline ObjectWorld* current_ = nullptr;
};

}  // namespace qv
