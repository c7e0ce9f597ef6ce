/*
 * Copies one object's declared fields into another by collecting the slots of both walks and
 * copying them pair by pair. Lists and records call CopyFields again for their contents, so
 * nesting of any depth ends in plain values, while object and component pointers pass through the
 * ReferenceMap to point into the copied hierarchy.
 */
#include "platform/object/FieldCopy.h"

#include "platform/device/Log.h"
#include "platform/object/Component.h"

namespace qv {

GameObject* ReferenceMap::Map(GameObject* object) const {
    const auto found = objects.find(object);
    return found != objects.end() ? found->second : object;
}

Component* ReferenceMap::Map(Component* component) const {
    const auto found = components.find(component);
    return found != components.end() ? found->second : component;
}

namespace {

void CopySlot(const FieldSlot& from, const FieldSlot& to, const ReferenceMap& references) {
    switch (from.kind) {
        case FieldKind::boolean:
            to.As<bool>() = from.As<bool>();
            break;
        case FieldKind::integer:
            // The slot hides the member's real width, so the value travels as a long long through
            // each side's own ops.
            to.ops->setInteger(to.address, from.ops->getInteger(from.address));
            break;
        case FieldKind::number:
            to.As<float>() = from.As<float>();
            break;
        case FieldKind::text:
            to.As<std::string>() = from.As<std::string>();
            break;
        case FieldKind::vector2:
            to.As<Vector2>() = from.As<Vector2>();
            break;
        case FieldKind::vector3:
            to.As<Vector3>() = from.As<Vector3>();
            break;
        case FieldKind::rotation:
            to.As<Quaternion>() = from.As<Quaternion>();
            break;
        case FieldKind::color:
            to.As<Color>() = from.As<Color>();
            break;
        case FieldKind::object:
            to.As<GameObject*>() = references.Map(from.As<GameObject*>());
            break;
        case FieldKind::component:
            to.ops->setComponent(to.address, references.Map(from.ops->getComponent(from.address)));
            break;
        case FieldKind::list: {
            const std::size_t count = from.ops->size(from.address);
            // Resizing comes first so that every index exists in the target and no element moves
            // while it is being filled; copying 3 elements over 5 drops the last two.
            to.ops->resize(to.address, count);
            for (std::size_t i = 0; i < count; ++i) {
                // Each element is walked as a field list of one unnamed slot.
                CopyFields([&](FieldVisitor& v) { from.ops->visitElement(from.address, i, v); },
                           [&](FieldVisitor& v) { to.ops->visitElement(to.address, i, v); }, references);
            }
            break;
        }
        case FieldKind::record:
            CopyFields([&](FieldVisitor& v) { from.ops->visitRecord(from.address, v); },
                       [&](FieldVisitor& v) { to.ops->visitRecord(to.address, v); }, references);
            break;
    }
}

}  // namespace

void CopyFields(const FieldWalk& from, const FieldWalk& to, const ReferenceMap& references) {
    FieldCollector source;
    FieldCollector target;
    from(source);
    to(target);
    // Slots are paired by position, not by name, so both walks must declare the same fields in the
    // same order. With 3 slots against 4 the target stays untouched.
    if (source.slots.size() != target.slots.size()) {
        Log::Error("field lists differ in length; nothing copied");
        return;
    }
    for (std::size_t i = 0; i < source.slots.size(); ++i) CopySlot(source.slots[i], target.slots[i], references);
}

}  // namespace qv
