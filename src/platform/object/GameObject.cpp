/*
 * Keeps the tree of game objects and its activation state. Each object owns its children and
 * components, a scene owns the roots, and the raw parent_ and scene_ pointers lead back up. Moving
 * an object means taking its unique_ptr out of one owning list and putting it into another, then
 * updating what the subtree caches. RefreshActivation carries a change of activeInHierarchy_ down
 * to components and children, while RunDestroyHooks switches objects off by itself. Destroy only
 * queues the request with ObjectWorld.
 */
#include "platform/object/GameObject.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/object/Layers.h"
#include "platform/object/ObjectWorld.h"
#include "platform/object/Scene.h"
#include "platform/object/UnreceivedCalls.h"

namespace qv {

GameObject::GameObject(std::string objectName, Scene* owningScene) : name(std::move(objectName)), scene_(owningScene) {
    // The transform is a member and not an entry of components_, so AddComponent never sets its
    // owner.
    transform_.owner_ = this;
}

GameObject::~GameObject() {
    // Children first, so no child outlives the parent it points to.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string objectName, Transform* parent) {
    if (parent == nullptr) return ObjectWorld::Current().activeScene().CreateRoot(std::move(objectName));
    GameObject& owner = parent->gameObject();
    owner.children_.push_back(std::make_unique<GameObject>(std::move(objectName), owner.scene_));
    GameObject& created = *owner.children_.back();
    created.parent_ = &owner;
    // A new object starts with activeInHierarchy_ false, so this turns it on under an active
    // parent and does nothing under an inactive one.
    created.RefreshActivation(owner.activeInHierarchy_);
    return created;
}

void GameObject::Destroy(GameObject* object) {
    if (object != nullptr) ObjectWorld::Current().ScheduleDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (component != nullptr) ObjectWorld::Current().ScheduleDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    // Only the root can change scenes, because a child is owned by its parent's list; the whole
    // tree goes along.
    GameObject& top = object->transform().root().gameObject();
    Scene& persistent = ObjectWorld::Current().persistentScene();
    if (top.scene_ == &persistent) return;
    auto& list = top.OwningList();
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == &top; });
    // Ownership is taken out before the erase, which would otherwise destroy the object. The
    // object itself stays at its address, so top remains valid.
    std::unique_ptr<GameObject> moved = std::move(*found);
    list.erase(found);
    persistent.roots_.push_back(std::move(moved));
    top.SetScene(&persistent);
}

namespace {
// Searches depth first, an object before its children. An inactive object ends the search of its
// branch, as nothing below it can be active.
GameObject* FindActive(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name == name) return &object;
    for (const auto& child : object.children()) {
        if (GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view objectName) {
    ObjectWorld& world = ObjectWorld::Current();
    // The active scene comes first, so its match wins over one of the same name in the persistent
    // scene.
    for (const Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        for (const auto& root : scene->roots()) {
            if (GameObject* found = FindActive(*root, objectName)) return found;
        }
    }
    return nullptr;
}

std::string_view GameObject::layerName() const { return Layers::LayerToName(layer_); }

void GameObject::SetActive(bool active) {
    activeSelf_ = active;
    // An object without a parent counts as having an active one. Under an inactive parent only
    // activeSelf_ changes, and it takes effect once the parent is switched on.
    RefreshActivation(parent_ == nullptr || parent_->activeInHierarchy_);
}

void GameObject::RefreshActivation(bool parentActive) {
    const bool nowActive = parentActive && activeSelf_ && !destroyPending_;
    // Without a change here the children's state still holds, so the walk stops.
    if (nowActive == activeInHierarchy_) return;
    // Set before the hooks run, so they see the new state. The loop below passes on the member
    // rather than nowActive, so a switch made by a hook reaches the children too.
    activeInHierarchy_ = nowActive;
    if (nowActive) ActivateComponents();
    else DeactivateComponents();
    // Hooks may add children; index so that growth is safe.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation(activeInHierarchy_);
}

void GameObject::ActivateComponents() {
    // The flag is read again at each step, so a hook that switches the object off keeps the
    // remaining components from being activated.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) components_[i]->Activate();
}

void GameObject::DeactivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->Deactivate();
        components_[i]->OnObjectDeactivated();
    }
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    // Owner and type are filled in before the world or any hook gets to see the component.
    component->owner_ = this;
    component->typeId_ = ComponentType::Of(*component);
    components_.push_back(std::move(component));
    Component& added = *components_.back();
    ObjectWorld::Current().ComponentAdded(added);
    // On an inactive object the component waits for RefreshActivation to activate it.
    if (activeInHierarchy_) added.Activate();
    return added;
}

bool GameObject::SendMessage(std::string_view operation, SendMessageOptions options) {
    bool handled = false;
    // Every component is offered the message, even after one has handled it.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->ReceiveMessage(operation)) handled = true;
    }
    if (!handled && options == SendMessageOptions::requireReceiver && !UnreceivedCalls::IsListed(*this, operation)) {
        Log::Error("message " + std::string(operation) + " sent to '" + Path() + "' reached no behaviour");
    }
    return handled;
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const GameObject* up = parent_; up != nullptr; up = up->parent_) path.insert(0, up->name + "/");
    return path;
}

// The answer depends on the current parent_ and scene_, so it changes as soon as either is
// reassigned.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwningList() {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

int GameObject::SiblingIndex() const {
    const auto& list = const_cast<GameObject*>(this)->OwningList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::MoveToSiblingIndex(int index) {
    auto& list = OwningList();
    const int from = SiblingIndex();
    // The target is the index after the move: in A B C D, moving A to 2 leaves B C D, then gives B
    // C A D. An index of 9 is clamped to 3, and -4 to 0.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    std::unique_ptr<GameObject> moved = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moved));
}

void GameObject::Reparent(GameObject* newParent) {
    if (newParent == parent_) return;
    // Walks up from the new parent; meeting this object, or starting at it, would close a cycle in
    // which the objects own each other.
    for (const GameObject* at = newParent; at != nullptr; at = at->parent_) {
        if (at == this) {
            Log::Error("cannot move '" + Path() + "' under its own descendant '" + newParent->Path() + "'");
            return;
        }
    }
    // The old list must be fetched while parent_ still names the old parent; after the assignment
    // below, OwningList gives the new one.
    auto& from = OwningList();
    const auto found = std::find_if(from.begin(), from.end(), [&](const auto& owned) { return owned.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    from.erase(found);
    parent_ = newParent;
    Scene* targetScene = newParent != nullptr ? newParent->scene_ : scene_;
    OwningList().push_back(std::move(self));
    SetScene(targetScene);
    // Runs last, so hooks triggered by the move already see the new parent and scene.
    RefreshActivation(newParent == nullptr || newParent->activeInHierarchy_);
}

void GameObject::SetScene(Scene* owningScene) {
    scene_ = owningScene;
    for (const auto& child : children_) child->SetScene(owningScene);
}

// For a parent P with child C the order is: P deactivated, C deactivated, C's OnDestroy, P's
// OnDestroy. The pending flag then stops RefreshActivation from switching the object on again.
void GameObject::RunDestroyHooks() {
    if (activeInHierarchy_) {
        activeInHierarchy_ = false;
        DeactivateComponents();
    }
    destroyPending_ = true;
    for (const auto& child : children_) child->RunDestroyHooks();
    for (const auto& component : components_) {
        // A component that never awoke gets no OnDestroy.
        if (component->awoken_) component->OnDestroy();
    }
}

void SetActiveIfSet(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace qv
