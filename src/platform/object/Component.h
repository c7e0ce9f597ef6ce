#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Fields.h"

namespace qv {

class GameObject;
class Transform;

// Declares a component's registered type name; put it first in the class body.
#define QV_COMPONENT(Type)                               \
public:                                                  \
    static constexpr std::string_view kTypeName = #Type; \
    std::string_view TypeName() const override { return kTypeName; }

// A part of a game object. The engine calls the lifecycle hooks; Behaviour adds the per-frame ones.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual std::string_view TypeName() const = 0;
    virtual void VisitFields(FieldVisitor&) {}
    // Walks the same field list on a const component, for visitors that only read the slots (clone sources,
    // dumps). Field lists are declared once, on the mutable component.
    void ReadFields(FieldVisitor& reader) const;
    // Faults of loaded data that no single field shows, found once every field of the file is loaded; the
    // loader refuses the file and names it with each fault.
    virtual void CheckLoaded(std::vector<std::string>&) const {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle, driven by the object's activation. Awake runs once, on first activation.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Runs the operation a message names when the component declares it (a behaviour's operation table);
    // false when it has none of that name.
    virtual bool ReceiveMessage(std::string_view) { return false; }

protected:
    // Called after OnDisable when the object (not just this component) leaves the active hierarchy.
    virtual void OnObjectDeactivated() {}
    // Called as the component goes live (just before OnEnable) and as it stops (just before OnDisable).
    virtual void OnLiveChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentType;
    void Activate();
    void Deactivate();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    int typeId_ = -1;    // ComponentType's number for the class, once on an object
};

}  // namespace qv
