/*
 * Turns scene and prefab JSON into objects, or into a list of faults. A load first builds the
 * object tree under an inactive holder and queues the components' fields, then fills those fields,
 * so a reference may name an object that comes later in the file. Faults gather in one error
 * vector instead of stopping the load at the first, and whether that vector grew decides if the
 * objects move out of the holder or are destroyed with it. Prefab templates are built the same
 * way, then cached under a second inactive holder in the persistent scene and copied for
 * instances.
 */
#include "platform/object/SceneData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/object/Assets.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/FieldCopy.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/JsonReader.h"
#include "platform/object/Layers.h"
#include "platform/object/ObjectWorld.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneName.h"

namespace qv {
namespace {

using nlohmann::json;

// Prefab and ClearPrefabs both look the holder up by this name in the persistent scene, so the two
// must keep sharing the constant.
constexpr const char* kPrefabHolder = "(Prefabs)";
// Marks a reference to a template instead of an object path: "prefab:Coin" loses these 7
// characters and leaves "Coin". The prefix is tested first, so a root whose own name starts this
// way cannot be reached by path.
constexpr std::string_view kPrefabPrefix = "prefab:";
// Far deeper than any real hierarchy, and shallow enough that building one cannot exhaust the stack.
constexpr int kMaxObjectDepth = 32;

// JSON numbers with a fraction or exponent are held as double, so 1e39 parses although float ends
// near 3.4e38. A value that is no number gives false too, so callers need no type test of their
// own.
bool FitsFloat(const json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Looks one level deep and serves the wording of messages; ReadNumbers does the actual refusing.
bool HoldsUnfitNumber(const json& value) {
    return value.is_array() && std::any_of(value.begin(), value.end(), [](const json& element) {
               return element.is_number() && !FitsFloat(element);
           });
}

// The two range tests come before the switch because type() alone would call 1e39 "a number", and
// the message would read "expected a number, got a number".
const char* JsonTypeName(const json& value) {
    if (value.is_number() && !FitsFloat(value)) return "a number out of range";
    if (HoldsUnfitNumber(value)) return "an array holding a number out of range";
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "an integer";
        case json::value_t::number_float:
            return "a number";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// Names of the prefabs whose files are being built, innermost last. Nested prefabs each get their
// own Loader, so the list lives outside it, where Prefab can see the whole chain.
std::vector<std::string>& PrefabsBeingLoaded() {
    static std::vector<std::string> names;
    return names;
}

bool ReadJson(const std::string& file, json& data, std::vector<std::string>& errors) {
    std::string problem;
    if (Assets::ReadJson(file, data, problem)) return true;
    errors.push_back(file + ": " + problem);
    return false;
}

// Builds objects of one file and then loads their fields, once every object a field may name exists.
class Loader {
public:
    Loader(std::string file, std::vector<std::string>& errors, const GameObject* holder)
        : file_(std::move(file)), errors_(errors), holder_(holder) {}

    GameObject* Build(const json& description, Transform& parent, const std::string& parentPath, int depth = 1);
    void AddRoot(GameObject& root) { roots_.push_back(&root); }
    void LoadFields();
    // Records the fault and returns; it does not stop the load. Callers skip the broken part and
    // go on, so one run reports as many faults as possible, and the grown vector later fails the
    // load.
    void Fail(const std::string& where, const std::string& problem) {
        errors_.push_back(file_ + ": " + where + ": " + problem);
    }

    // Guarding each value on its own means a JSON fault is reported under the innermost field or
    // element, and the fields after it are still loaded.
    void LoadValue(const FieldSlot& slot, const json& value, const std::string& where) {
        Guard(where, [&] { ReadValue(slot, value, where); });
    }
    bool InRange(const FieldSlot& slot, const json& number, const std::string& where);
    void LoadRecord(const FieldWalk& walk, const json& fields, const std::string& where, std::set<std::string> allowed);

private:
    // Both pointers are borrowed: the component belongs to its object, and the description points
    // into the caller's JSON tree. That tree must stay alive and unchanged until LoadFields has
    // run.
    struct PendingFields {
        Component* component;
        const json* description;
        std::string where;
    };

    // Reports any fault of the JSON library under where, so no data can throw past the loader.
    template <class Action>
    void Guard(const std::string& where, Action&& action) {
        if (const std::optional<std::string> fault = JsonReader::FaultOf(action)) Fail(where, *fault);
    }
    void ReadValue(const FieldSlot& slot, const json& value, const std::string& where);
    GameObject* BuildObject(const json& description, Transform& parent, const std::string& parentPath, int depth);
    GameObject* BuildPrefabInstance(const json& description, const json& prefab, Transform& parent,
                                    const std::string& parentPath);
    bool ApplyPose(GameObject& object, const json& description, const std::string& where);
    void AddComponents(GameObject& object, const json& list, const std::string& where);
    GameObject* ResolveObject(const json& value, const std::string& where);
    bool CheckKeys(const json& description, const std::set<std::string>& allowed, const std::string& where);
    // The object's path as the file writes it, without the loading holder.
    std::string FilePath(const GameObject& object) const;

    std::string file_;
    std::vector<std::string>& errors_;
    const GameObject* holder_;  // nullptr when the fields belong to no object of the file
    // The top objects of the file in file order, where path references start. They must all be
    // added before LoadFields; while the list is empty, no plain path resolves.
    std::vector<GameObject*> roots_;
    std::vector<PendingFields> pending_;
};

// Loads the fields of one record (a component's list or a nested record) from a JSON object.
class JsonFieldLoader final : public FieldVisitor {
public:
    // Keeps references to the JSON object and the where text, so a loader must not outlive the
    // LoadRecord call that makes it.
    JsonFieldLoader(Loader& loader, const json& fields, const std::string& where)
        : loader_(loader), fields_(fields), where_(where) {}
    void Visit(const FieldSlot& slot) override {
        const std::string name(slot.name);
        // Noted before the lookup, so the set holds the fields the record has, not those the file
        // gives. A field missing from the file keeps its present value and is no fault.
        known.insert(name);
        const auto found = fields_.find(name);
        if (found != fields_.end()) loader_.LoadValue(slot, *found, where_ + ": field '" + name + "'");
    }
    std::set<std::string> known;

private:
    Loader& loader_;
    const json& fields_;
    const std::string& where_;
};

// Loads one list element, which its list visits under an empty name.
class JsonElementLoader final : public FieldVisitor {
public:
    JsonElementLoader(Loader& loader, const json& value, std::string where)
        : loader_(loader), value_(value), where_(std::move(where)) {}
    void Visit(const FieldSlot& slot) override { loader_.LoadValue(slot, value_, where_); }

private:
    Loader& loader_;
    const json& value_;
    std::string where_;
};

// out needs room for maximum floats. Entries past the array's size keep what the caller put there,
// and a failure may leave the first few overwritten, so out is to be used after true alone.
bool ReadNumbers(const json& value, std::size_t minimum, std::size_t maximum, float* out) {
    if (!value.is_array() || value.size() < minimum || value.size() > maximum) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!FitsFloat(value[i])) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// Expects a JSON integer. Unsigned values are compared as unsigned because 18446744073709551615
// read as long long would turn into -1 and could pass the signed test.
bool FitsInteger(const json& value, const FieldOps& ops) {
    if (value.is_number_unsigned()) {
        return value.get<unsigned long long>() <= static_cast<unsigned long long>(ops.maxInteger);
    }
    const long long number = value.get<long long>();
    return number >= ops.minInteger && number <= ops.maxInteger;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    return Color::FromHex(text.substr(1));
}

// Writes one value into the field behind slot, chosen by the slot's kind. A value of the wrong
// type is reported and the field left as it was; lists and records recurse through LoadValue, so
// their parts are judged one by one.
void Loader::ReadValue(const FieldSlot& slot, const json& value, const std::string& where) {
    auto expect = [&](const char* wanted) {
        Fail(where, std::string("expected ") + wanted + ", got " + JsonTypeName(value));
    };
    switch (slot.kind) {
        case FieldKind::boolean:
            if (value.is_boolean()) slot.As<bool>() = value.get<bool>();
            else expect("true or false");
            return;
        case FieldKind::integer:
            // The order matters: the type first, then the limits of the field's integer type, then
            // the declared range. setInteger therefore receives a number that fits its target.
            if (!value.is_number_integer()) expect("an integer");
            else if (!FitsInteger(value, *slot.ops)) Fail(where, "integer " + value.dump() + " is out of range");
            else if (InRange(slot, value, where)) slot.ops->setInteger(slot.address, value.get<long long>());
            return;
        case FieldKind::number:
            // Whole JSON numbers are accepted as well, so 3 loads as 3.0.
            if (!FitsFloat(value)) expect("a number");
            else if (InRange(slot, value, where)) slot.As<float>() = value.get<float>();
            return;
        case FieldKind::text:
            if (value.is_string()) slot.As<std::string>() = value.get<std::string>();
            else expect("a string");
            return;
        case FieldKind::vector2: {
            float v[2];
            if (ReadNumbers(value, 2, 2, v)) slot.As<Vector2>() = {v[0], v[1]};
            else expect("an array of 2 numbers");
            return;
        }
        case FieldKind::vector3: {
            float v[3];
            if (ReadNumbers(value, 3, 3, v)) slot.As<Vector3>() = {v[0], v[1], v[2]};
            else expect("an array of 3 numbers");
            return;
        }
        case FieldKind::rotation: {
            float v[3];
            if (ReadNumbers(value, 3, 3, v)) slot.As<Quaternion>() = Quaternion::Euler(v[0], v[1], v[2]);
            else expect("an array of 3 angles in degrees");
            return;
        }
        case FieldKind::color: {
            // The fourth entry supplies the alpha when the file gives three numbers: [0.2, 0.4,
            // 0.6] becomes {0.2, 0.4, 0.6, 1}.
            float v[4] = {1, 1, 1, 1};
            const std::optional<Color> parsed =
                value.is_string() ? ParseHexColor(value.get<std::string>()) : std::optional<Color>{};
            if (ReadNumbers(value, 3, 4, v)) slot.As<Color>() = {v[0], v[1], v[2], v[3]};
            else if (parsed) slot.As<Color>() = *parsed;
            else expect("a colour: [r, g, b(, a)] or \"#rrggbb\"");
            return;
        }
        case FieldKind::object:
            // An explicit null clears the reference. When the lookup fails, ResolveObject has
            // already reported it, so the field is left alone without a second message.
            if (value.is_null()) slot.As<GameObject*>() = nullptr;
            else if (GameObject* found = ResolveObject(value, where)) slot.As<GameObject*>() = found;
            return;
        case FieldKind::component: {
            if (value.is_null()) {
                slot.ops->setComponent(slot.address, nullptr);
                return;
            }
            GameObject* found = ResolveObject(value, where);
            if (found == nullptr) return;
            // setComponent tells by its result whether the slot took the offered component. The
            // transform is offered first, then the others in the object's order, and the first one
            // taken ends the search.
            if (slot.ops->setComponent(slot.address, &found->transform())) return;
            for (const auto& component : found->components()) {
                if (slot.ops->setComponent(slot.address, component.get())) return;
            }
            Fail(where, "object '" + FilePath(*found) + "' has no " + slot.ops->componentType);
            return;
        }
        case FieldKind::list: {
            if (!value.is_array()) {
                expect("an array");
                return;
            }
            // The list takes the length of the array, so an empty array empties it. Resizing must
            // come before the visits, which write into existing elements by index; a fault in the
            // second one is reported under "[1]".
            slot.ops->resize(slot.address, value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                JsonElementLoader element(*this, value[i], where + "[" + std::to_string(i) + "]");
                slot.ops->visitElement(slot.address, i, element);
            }
            return;
        }
        case FieldKind::record:
            if (!value.is_object()) {
                expect("an object");
                return;
            }
            // Nothing besides the record's own fields is allowed here. "type" and "enabled" are
            // exempt for components alone, so in a nested record they count as unknown unless it
            // has such fields.
            LoadRecord([&](FieldVisitor& v) { slot.ops->visitRecord(slot.address, v); }, value, where, {});
            return;
    }
}

// A slot without a range accepts any number. The test uses the double from the file, before it is
// narrowed to the field's type.
bool Loader::InRange(const FieldSlot& slot, const json& number, const std::string& where) {
    if (!slot.range || slot.range->Contains(number.get<double>())) return true;
    Fail(where, "expected a value " + slot.range->Describe() + ", got " + number.dump());
    return false;
}

// The walk has to run before the key check, because visiting is what collects the field names.
// With fields speed and lane and allowed holding "type", a key "sped" is reported while "type"
// passes.
void Loader::LoadRecord(const FieldWalk& walk, const json& fields, const std::string& where,
                        std::set<std::string> allowed) {
    JsonFieldLoader loader(*this, fields, where);
    walk(loader);
    allowed.insert(loader.known.begin(), loader.known.end());
    CheckKeys(fields, allowed, where);
}

// Goes on after a bad key, so each unknown one gets its own message.
bool Loader::CheckKeys(const json& description, const std::set<std::string>& allowed, const std::string& where) {
    bool clean = true;
    for (const auto& [key, value] : description.items()) {
        if (allowed.contains(key)) continue;
        Fail(where, "unknown field '" + key + "'");
        clean = false;
    }
    return clean;
}

// Climbs to the root or to the holder, whichever comes first, putting names in front: Lane1 under
// Track under the holder gives "Track/Lane1".
std::string Loader::FilePath(const GameObject& object) const {
    std::string path = object.name;
    for (const GameObject* up = object.parentObject(); up != nullptr && up != holder_; up = up->parentObject()) {
        path.insert(0, up->name + "/");
    }
    return path;
}

// Reports its own failures, so a null result needs no further message from the caller. A prefab
// reference may load that prefab's file on the spot, through a Loader of its own.
GameObject* Loader::ResolveObject(const json& value, const std::string& where) {
    if (!value.is_string()) {
        Fail(where, std::string("expected an object path or null, got ") + JsonTypeName(value));
        return nullptr;
    }
    const std::string path = value.get<std::string>();
    if (path.starts_with(kPrefabPrefix)) {
        GameObject* prefab = SceneData::Prefab(path.substr(kPrefabPrefix.size()));
        if (prefab == nullptr) Fail(where, "prefab '" + path.substr(kPrefabPrefix.size()) + "' could not be loaded");
        return prefab;
    }
    const std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    // "Track/Lane1" splits into root "Track" and rest "Lane1". Roots may share a name: if the
    // first "Track" has no Lane1, the search moves on to the next one, while a bare "Track" gives
    // the first.
    for (GameObject* root : roots_) {
        if (root->name != rootName) continue;
        if (slash == std::string::npos) return root;
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->gameObject();
    }
    Fail(where, "no object at path '" + path + "'");
    return nullptr;
}

// Shared by new objects and prefab instances. A key that is absent changes nothing, so an instance
// keeps what Instantiate gave it.
bool Loader::ApplyPose(GameObject& object, const json& description, const std::string& where) {
    Transform& transform = object.transform();
    float v[3];
    // The buffer v is reused for the three keys; apply runs right after a complete read, so
    // numbers of a failed key never reach the transform.
    const auto read = [&](const char* key, auto apply) {
        const auto found = description.find(key);
        if (found == description.end()) return;
        if (ReadNumbers(*found, 3, 3, v)) apply();
        else
            Fail(where + ": '" + key + "'", std::string("expected an array of 3 numbers, got ") + JsonTypeName(*found));
    };
    read("position", [&] { transform.SetLocalPosition({v[0], v[1], v[2]}); });
    read("rotation", [&] { transform.SetLocalEulerAngles({v[0], v[1], v[2]}); });
    read("scale", [&] { transform.SetLocalScale({v[0], v[1], v[2]}); });
    if (const auto layer = description.find("layer"); layer != description.end()) {
        // A layer that is not a string takes the same -1 path as an unknown name, so both end in
        // one message.
        const int index = layer->is_string() ? Layers::NameToLayer(layer->get<std::string>()) : -1;
        if (index < 0) Fail(where + ": 'layer'", "unknown layer " + layer->dump());
        else object.SetLayer(index);
    }
    if (const auto active = description.find("active"); active != description.end()) {
        if (active->is_boolean()) object.SetActive(active->get<bool>());
        else Fail(where + ": 'active'", std::string("expected true or false, got ") + JsonTypeName(*active));
    }
    return true;
}

// Creates the components and sets their enabled state, but leaves their fields to LoadFields,
// since objects they refer to may not be built yet. A bad entry is skipped and the rest are still
// added.
void Loader::AddComponents(GameObject& object, const json& list, const std::string& where) {
    if (!list.is_array()) {
        Fail(where + ": 'components'", std::string("expected an array, got ") + JsonTypeName(list));
        return;
    }
    for (const json& description : list) {
        // end() stands for "no type" when the entry is not an object, so the next test covers both
        // cases.
        const auto type = description.is_object() ? description.find("type") : description.end();
        if (type == description.end() || !type->is_string()) {
            Fail(where, "a component needs a \"type\" string");
            continue;
        }
        const std::string typeName = type->get<std::string>();
        std::unique_ptr<Component> created = ComponentRegistry::Create(typeName);
        if (!created) {
            Fail(where, "unknown component '" + typeName + "'");
            continue;
        }
        Component& added = object.AddComponent(std::move(created));
        std::string componentWhere = where;
        componentWhere.append(": component '").append(typeName).append("'");
        if (const auto enabled = description.find("enabled"); enabled != description.end()) {
            if (enabled->is_boolean()) added.SetEnabled(enabled->get<bool>());
            else Fail(componentWhere + ": 'enabled'", "expected true or false");
        }
        pending_.push_back({&added, &description, componentWhere});
    }
}

// The guarded way into BuildObject, used for roots and children alike. If the JSON library faults
// midway the result is null; whatever was already created stays under its parent and goes when the
// holder is destroyed.
GameObject* Loader::Build(const json& description, Transform& parent, const std::string& parentPath, int depth) {
    GameObject* built = nullptr;
    Guard("under '" + parentPath + "'", [&] { built = BuildObject(description, parent, parentPath, depth); });
    return built;
}

// Copies a template and then lays the instance's own name and pose over it. Nothing is queued for
// LoadFields, because the template's fields were loaded and checked when the prefab itself was
// built.
GameObject* Loader::BuildPrefabInstance(const json& description, const json& prefab, Transform& parent,
                                        const std::string& parentPath) {
    const std::string prefabName = prefab.is_string() ? prefab.get<std::string>() : "";
    const auto nameValue = description.find("name");
    const bool nameIsText = nameValue == description.end() || nameValue->is_string();
    // Without a "name" the instance is called after its prefab: {"prefab": "Coin"} under "Track"
    // is reported as "object 'Track/Coin'".
    const std::string name = nameValue != description.end() && nameIsText ? nameValue->get<std::string>() : prefabName;
    const std::string where = "object '" + (parentPath.empty() ? name : parentPath + "/" + name) + "'";
    if (!nameIsText) {
        Fail(where + ": 'name'", std::string("expected a string, got ") + JsonTypeName(*nameValue));
        return nullptr;
    }
    GameObject* prefabTemplate = prefabName.empty() ? nullptr : SceneData::Prefab(prefabName);
    if (prefabTemplate == nullptr) {
        Fail(where, "prefab " + prefab.dump() + " could not be loaded");
        return nullptr;
    }
    // "components" and "children" are missing from this set on purpose of the format: an instance
    // cannot add to or change its template's contents, and such a key fails the load.
    CheckKeys(description, {"prefab", "name", "position", "rotation", "scale", "layer", "active"}, where);
    GameObject& instance = Instantiate(*prefabTemplate, &parent);
    instance.name = name;
    ApplyPose(instance, description, where);
    return &instance;
}

// Creates the object, then its components, then its children, so a parent exists before anything
// is attached to it. A "prefab" key hands the whole description to BuildPrefabInstance instead.
GameObject* Loader::BuildObject(const json& description, Transform& parent, const std::string& parentPath, int depth) {
    if (!description.is_object()) {
        Fail("under '" + parentPath + "'", std::string("expected an object, got ") + JsonTypeName(description));
        return nullptr;
    }
    // Roots are at depth 1, so 32 nested levels pass and the 33rd is refused. A prefab's file is
    // counted from 1 again by its own Loader.
    if (depth > kMaxObjectDepth) {
        Fail("under '" + parentPath + "'",
             "objects are nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    if (const auto prefab = description.find("prefab"); prefab != description.end()) {
        return BuildPrefabInstance(description, *prefab, parent, parentPath);
    }
    const auto nameValue = description.find("name");
    const std::string name =
        nameValue != description.end() && nameValue->is_string() ? nameValue->get<std::string>() : "";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const std::string where = "object '" + path + "'";
    // The object is still built without a usable name, so faults in its components and children
    // show up in the same run.
    if (name.empty()) Fail(where, "an object needs a \"name\" string");
    CheckKeys(description, {"name", "position", "rotation", "scale", "layer", "active", "components", "children"},
              where);
    GameObject& object = GameObject::Create(name, &parent);
    ApplyPose(object, description, where);
    if (const auto components = description.find("components"); components != description.end()) {
        AddComponents(object, *components, where);
    }
    if (const auto children = description.find("children"); children != description.end()) {
        // Children go through Build, not BuildObject, so a JSON fault in one child does not cost
        // its siblings their turn. A null result needs no handling here because the fault is
        // already recorded.
        if (!children->is_array()) Fail(where + ": 'children'", "expected an array");
        else
            for (const json& child : *children) Build(child, object.transform(), path, depth + 1);
    }
    return &object;
}

// Must run once, after the last object is built and the roots are added.
void Loader::LoadFields() {
    // pending_ must not grow during this loop. A prefab loaded by a reference queues its
    // components in another Loader, which leaves this list alone.
    for (const PendingFields& pending : pending_) {
        Component* component = pending.component;
        LoadRecord([component](FieldVisitor& v) { component->VisitFields(v); }, *pending.description, pending.where,
                   {"type", "enabled"});
    }
    // A second pass, so that CheckLoaded sees the fields of the file's other queued components
    // filled as well, not just those earlier in the list.
    for (const PendingFields& pending : pending_) {
        std::vector<std::string> faults;
        pending.component->CheckLoaded(faults);
        for (const std::string& fault : faults) Fail(pending.where, fault);
    }
}

// Builds a file's objects under an inactive holder; they go live only when the whole file loaded cleanly.
bool BuildUnderHolder(Scene& scene, const json& objects, const std::string& file, std::vector<std::string>& errors,
                      Transform* destination, const std::string& forcedName) {
    // The vector may already hold entries, so success is judged by whether it grew, not by whether
    // it is empty.
    const std::size_t errorsBefore = errors.size();
    GameObject& holder = scene.CreateRoot("(Loading)");
    holder.SetActive(false);
    Loader loader(file, errors, &holder);
    std::vector<GameObject*> built;
    for (const json& description : objects) {
        if (GameObject* object = loader.Build(description, holder.transform(), "")) {
            loader.AddRoot(*object);
            built.push_back(object);
        }
    }
    // The roots are complete at this point, so the first root's fields can refer to the last root.
    loader.LoadFields();
    const bool clean = errors.size() == errorsBefore;
    if (clean) {
        for (GameObject* object : built) {
            // A non-empty forcedName replaces the name from the file. Prefab depends on this, as
            // it finds templates by the name they were asked for.
            if (!forcedName.empty()) object->name = forcedName;
            object->transform().SetParent(destination, false);
        }
    }
    // Has to come after the move: a clean load has taken its objects out by now, while a failed
    // one still has them under the holder, and they go with it.
    ObjectWorld::Current().DestroyImmediate(&holder);
    return clean;
}

// Adds one error per missing facility, so a refused scene lists them together. check answers with
// the reason a facility is missing, and an empty answer means it is there.
void CheckRequirements(const json& required, const std::string& file, const SceneData::RequirementCheck& check,
                       std::vector<std::string>& errors) {
    if (!required.is_array()) {
        errors.push_back(file + ": \"requires\" must be an array of names, not " + JsonTypeName(required));
        return;
    }
    for (const json& name : required) {
        if (!name.is_string()) {
            errors.push_back(file + ": \"requires\" holds " + JsonTypeName(name) + " where a name belongs");
            continue;
        }
        const std::string& facility = name.get_ref<const std::string&>();
        const std::string missing = check ? check(facility) : "nothing is provided to this loader";
        if (!missing.empty()) {
            // The += operators group from the right: the reason is appended to the facility text
            // first, and that result to the message, giving "requires 'NAME' (reason)".
            errors.push_back(file + ": the scene is refused: it requires '" += facility + "' (" += missing + ")");
        }
    }
}

void LogAll(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) Log::Error(error);
}

}  // namespace

// Checks the outline of the file before creating anything. A "comment" key is accepted and
// ignored; other unknown keys are faults.
bool SceneData::BuildScene(Scene& scene, const json& data, const std::string& file, std::vector<std::string>& errors,
                           const RequirementCheck& check) {
    const auto objects = data.is_object() ? data.find("objects") : data.end();
    if (objects == data.end() || !objects->is_array()) {
        errors.push_back(file + ": a scene file needs an \"objects\" array");
        return false;
    }
    for (const auto& [key, value] : data.items()) {
        if (key != "objects" && key != "comment" && key != "requires")
            errors.push_back(file + ": unknown key '" += key + "'");
    }
    if (const auto required = data.find("requires"); required != data.end())
        CheckRequirements(*required, file, check, errors);
    // Tests the whole vector, not its growth, so callers must pass errors in empty. Stopping here
    // means a refused scene has had no object built.
    if (!errors.empty()) return false;
    return BuildUnderHolder(scene, *objects, file, errors, nullptr, "");
}

bool SceneData::LoadCheckedScene(Scene& scene, const std::string& name, const RequirementCheck& check) {
    // The name is checked before it becomes part of a file path.
    if (!SceneName::IsValid(name)) {
        Log::Error("scene '" + name + "' is not loaded: it needs " + SceneName::Expected());
        return false;
    }
    const std::string file = "scenes/" + name + ".json";
    std::vector<std::string> errors;
    json data;
    // A file that cannot be read skips the build, and faults from either step are logged together
    // below.
    const bool loaded = ReadJson(file, data, errors) && BuildScene(scene, data, file, errors, check);
    LogAll(errors);
    return loaded;
}

// Uses a Loader without holder or roots, so a plain object path finds nothing and is reported.
// Values that loaded before a fault stay written in the target, so on false the caller must not
// rely on it being unchanged. CheckLoaded is not called here.
bool SceneData::LoadFields(const FieldWalk& walk, const json& fields, const std::string& file, const std::string& where,
                           const std::set<std::string>& otherKeys, std::vector<std::string>& errors) {
    if (!fields.is_object()) {
        errors.push_back(file + ": " + where + ": expected an object, got " + JsonTypeName(fields));
        return false;
    }
    const std::size_t errorsBefore = errors.size();
    Loader loader(file, errors, nullptr);
    loader.LoadRecord(walk, fields, where, otherKeys);
    return errors.size() == errorsBefore;
}

// Returns the cached template or loads the file on first use. A failure is logged but not
// remembered, so the next request for that name reads the file again.
GameObject* SceneData::Prefab(const std::string& name) {
    Scene& persistent = ObjectWorld::Current().persistentScene();
    GameObject* holder = persistent.FindByPath(kPrefabHolder);
    if (holder == nullptr) {
        holder = &persistent.CreateRoot(kPrefabHolder);
        // Templates are moved under this holder, so they stay inactive and do not take part as
        // live objects.
        holder->SetActive(false);
    }
    // Prefab names may contain folders ("chunks/A00"), so templates are matched by whole name, not by path.
    const auto findTemplate = [&]() -> GameObject* {
        for (const auto& child : holder->children()) {
            if (child->name == name) return child.get();
        }
        return nullptr;
    };
    if (GameObject* loaded = findTemplate()) return loaded;

    const std::string file = "prefabs/" + name + ".json";
    std::vector<std::string> errors;
    auto& loading = PrefabsBeingLoaded();
    // A template joins the holder only once it has loaded completely, so a prefab that reaches
    // itself, directly or through another, misses the cache and would recurse without end. If A
    // holds B and B holds A, the list is [A, B] when A is asked for again.
    if (std::find(loading.begin(), loading.end(), name) != loading.end()) {
        Log::Error(file + ": the prefab contains itself");
        return nullptr;
    }
    json data;
    if (!ReadJson(file, data, errors)) {
        LogAll(errors);
        return nullptr;
    }
    const auto object = data.is_object() ? data.find("object") : data.end();
    if (object == data.end()) {
        Log::Error(file + ": a prefab file needs an \"object\"");
        return nullptr;
    }
    loading.push_back(name);
    // The single object is wrapped in an array because the builder takes a list. That temporary
    // lives until the call returns, which covers the pointers the Loader keeps into it. The name
    // is pushed before and popped after, so the list matches the nesting.
    const bool clean = BuildUnderHolder(persistent, json::array({*object}), file, errors, &holder->transform(), name);
    loading.pop_back();
    LogAll(errors);
    if (!clean) return nullptr;
    return findTemplate();
}

// Pointers got from Prefab earlier must not be used after this. The next request creates a new
// holder and reads the file again.
void SceneData::ClearPrefabs() {
    Scene& persistent = ObjectWorld::Current().persistentScene();
    if (GameObject* holder = persistent.FindByPath(kPrefabHolder)) ObjectWorld::Current().DestroyImmediate(holder);
}

}  // namespace qv
