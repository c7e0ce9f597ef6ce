#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/ComponentType.h"
#include "platform/object/Transform.h"

namespace qv {

class Scene;

// Whether a message that no behaviour handles is an error (unless listed in UnreceivedCalls) or left to the
// sender, which then acts on SendMessage's false.
enum class SendMessageOptions { requireReceiver, dontRequireReceiver };

// A named object of a scene: activation, layer, a transform, components and owned children.
class GameObject {
public:
    std::string name;

    // A new active root of the engine's active scene, or a child of parent.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // Removes the object and its children at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Moves the object's root into the scene that survives scene changes.
    static void DontDestroyOnLoad(GameObject* object);
    // The first active object of that name in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);

    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    std::string_view layerName() const;

    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& added = *component;
        AddComponent(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    // Room for that many more components, so that adding them in play takes nothing from the heap.
    void ReserveComponents(std::size_t count) { components_.reserve(components_.size() + count); }
    // Room for that many more children, so that moving objects under it in play takes nothing from the heap.
    void ReserveChildren(std::size_t count) { children_.reserve(children_.size() + count); }

    // A const object hands out its components as const.
    template <class T>
    T* GetComponent() {
        return FindComponent<T>(*this);
    }
    template <class T>
    const T* GetComponent() const {
        return FindComponent<T>(*this);
    }
    template <class T>
    void GetComponents(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* typed = ComponentType::As<T>(component.get())) found.push_back(typed);
        }
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        return FindComponentInChildren<T>(*this, includeInactive);
    }
    template <class T>
    const T* GetComponentInChildren(bool includeInactive = false) const {
        return FindComponentInChildren<T>(*this, includeInactive);
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(found);
        for (const auto& child : children_) child->GetComponentsInChildren(found, includeInactive);
    }
    Component* GetComponentByName(std::string_view typeName) { return FindComponentByName(*this, typeName); }
    const Component* GetComponentByName(std::string_view typeName) const {
        return FindComponentByName(*this, typeName);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every behaviour of this object that has it; false when none has.
    bool SendMessage(std::string_view operation, SendMessageOptions options = SendMessageOptions::requireReceiver);

    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const { return parent_; }
    // The object's path from its scene root, names joined by '/'.
    std::string Path() const;

    bool destroyPending() const { return destroyPending_; }

private:
    friend class Transform;

    // Self is GameObject or const GameObject; what is found carries the same constness.
    template <class T, class Self>
    using Found = std::conditional_t<std::is_const_v<Self>, const T, T>;

    template <class T, class Self>
    static Found<T, Self>* FindComponent(Self& self) {
        if constexpr (std::is_same_v<T, Transform>) return &self.transform_;
        else {
            for (const auto& component : self.components_) {
                Found<Component, Self>* held = component.get();
                if (Found<T, Self>* typed = ComponentType::As<T>(held)) return typed;
            }
            return nullptr;
        }
    }
    template <class T, class Self>
    static Found<T, Self>* FindComponentInChildren(Self& self, bool includeInactive) {
        if (!includeInactive && !self.activeInHierarchy_) return nullptr;
        if (Found<T, Self>* own = FindComponent<T>(self)) return own;
        for (const auto& child : self.children_) {
            Self& childObject = *child;
            if (Found<T, Self>* found = FindComponentInChildren<T>(childObject, includeInactive)) return found;
        }
        return nullptr;
    }
    template <class Self>
    static Found<Component, Self>* FindComponentByName(Self& self, std::string_view typeName) {
        if (typeName == Transform::kTypeName) return &self.transform_;
        for (const auto& component : self.components_) {
            if (component->TypeName() == typeName) return component.get();
        }
        return nullptr;
    }

    friend class Scene;
    friend class Engine;

    void Reparent(GameObject* newParent);
    int SiblingIndex() const;
    void MoveToSiblingIndex(int index);
    std::vector<std::unique_ptr<GameObject>>& OwningList();
    void SetScene(Scene* scene);
    void RefreshActivation(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    void RunDestroyHooks();

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
};

// For references that scene data may leave unset: sets the object's active flag when there is an object.
void SetActiveIfSet(GameObject* object, bool active);

}  // namespace qv
