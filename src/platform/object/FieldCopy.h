#pragma once

#include <functional>
#include <unordered_map>

#include "platform/object/Fields.h"

namespace qv {

// Maps references of an original hierarchy to their copies; anything unmapped is kept as it is.
struct ReferenceMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    GameObject* Map(GameObject* object) const;
    Component* Map(Component* component) const;
};

using FieldWalk = std::function<void(FieldVisitor&)>;

// Copies every field walked by from into the same field walked by to; both walk one field list.
void CopyFields(const FieldWalk& from, const FieldWalk& to, const ReferenceMap& references);

}  // namespace qv
