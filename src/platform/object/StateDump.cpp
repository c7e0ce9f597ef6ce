/*
 * Writes components and objects out as JSON for inspection. A visitor walks a component's fields
 * and turns each slot into a JSON value, recursing with a fresh visitor for lists and records.
 * Object wraps these values with the object's name, path, pose and, on request, its children.
 */
#include "platform/object/StateDump.h"

#include "platform/object/GameObject.h"

namespace qv {
namespace {

using nlohmann::json;

// Gives the [x, y, z] form that the scene loader reads for vectors.
json Vector(Vector3 v) { return json::array({v.x, v.y, v.z}); }

// One dumper covers one record or one list element. Named slots collect in out; a list element
// arrives with an empty name, so its value is picked up from element instead.
class JsonDumper final : public FieldVisitor {
public:
    json out = json::object();
    json element;  // the last value visited, for list elements

    void Visit(const FieldSlot& slot) override {
        element = Value(slot);
        if (!slot.name.empty()) out[std::string(slot.name)] = element;
    }

private:
    static json Value(const FieldSlot& slot) {
        switch (slot.kind) {
            case FieldKind::boolean:
                return slot.As<bool>();
            case FieldKind::integer:
                return slot.ops->getInteger(slot.address);
            case FieldKind::number:
                return slot.As<float>();
            case FieldKind::text:
                return slot.As<std::string>();
            case FieldKind::vector2:
                return json::array({slot.As<Vector2>().x, slot.As<Vector2>().y});
            case FieldKind::vector3:
                return Vector(slot.As<Vector3>());
            case FieldKind::rotation:
                // Written as three Euler angles, the form the loader expects for a rotation, not
                // as the quaternion's four parts.
                return Vector(slot.As<Quaternion>().eulerAngles());
            case FieldKind::color: {
                const Color c = slot.As<Color>();
                return json::array({c.r, c.g, c.b, c.a});
            }
            case FieldKind::object: {
                const GameObject* object = slot.As<GameObject*>();
                return object != nullptr ? json(object->Path()) : json(nullptr);
            }
            case FieldKind::component: {
                const Component* component = slot.ops->getComponent(slot.address);
                // Gives the path of the owning object, so the dump does not tell which of its
                // components is meant.
                return component != nullptr ? json(component->gameObject().Path()) : json(nullptr);
            }
            case FieldKind::list: {
                json list = json::array();
                const std::size_t count = slot.ops->size(slot.address);
                for (std::size_t i = 0; i < count; ++i) {
                    // A new dumper per element keeps values apart, so a list of records yields
                    // separate objects.
                    JsonDumper item;
                    slot.ops->visitElement(slot.address, i, item);
                    list.push_back(std::move(item.element));
                }
                return list;
            }
            case FieldKind::record: {
                JsonDumper record;
                slot.ops->visitRecord(slot.address, record);
                return record.out;
            }
        }
        return nullptr;
    }
};

}  // namespace

// Goes through ReadFields on a const component, so dumping leaves it unchanged.
json StateDump::Fields(const Component& component) {
    return Fields([&component](FieldVisitor& v) { component.ReadFields(v); });
}

json StateDump::Fields(const FieldWalk& walk) {
    JsonDumper dumper;
    walk(dumper);
    return dumper.out;
}

// "localPosition" is what matches the loader's "position" key, which sets the local position;
// "position" here is the transform's position().
json StateDump::Object(GameObject& object, bool withChildren) {
    json out{{"name", object.name},
             {"path", object.Path()},
             {"active", object.activeInHierarchy()},
             {"layer", std::string(object.layerName())},
             {"position", Vector(object.transform().position())},
             {"localPosition", Vector(object.transform().localPosition())},
             {"rotation", Vector(object.transform().eulerAngles())}};
    json components = json::array();
    for (const auto& component : object.components()) {
        json entry = Fields(*component);
        // Set after the fields, so a field that happens to be called "type" or "enabled" is
        // replaced by the component's own.
        entry["type"] = std::string(component->TypeName());
        entry["enabled"] = component->enabled();
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    if (withChildren) {
        json children = json::array();
        // Passes true down, so the whole subtree is written, however deep.
        for (const auto& child : object.children()) children.push_back(Object(*child, true));
        out["children"] = std::move(children);
    }
    return out;
}

}  // namespace qv
