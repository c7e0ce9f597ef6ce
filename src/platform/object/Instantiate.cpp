/*
 * Clones an object tree in two passes. CopyStructure rebuilds the objects and components and
 * records which copy stands for which original; only then are the fields copied, so a reference to
 * something later in the tree can already be mapped to its copy. The work happens under an
 * inactive temporary root, and the finished clone is then moved to its real place.
 */
#include "platform/object/Instantiate.h"

#include "platform/device/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/FieldCopy.h"
#include "platform/object/ObjectWorld.h"
#include "platform/object/Scene.h"

namespace qv {
namespace {

struct ClonePair {
    const Component* original;
    Component* copy;
};

GameObject& CopyStructure(const GameObject& original, Transform& parent, ReferenceMap& references,
                          std::vector<ClonePair>& pairs) {
    GameObject& copy = GameObject::Create(original.name, &parent);
    copy.SetLayer(original.layer());
    // Under the inactive holder this only stores the flag, which takes effect when the clone is
    // moved out.
    copy.SetActive(original.activeSelf());
    references.objects[&original] = &copy;
    references.components[&original.transform()] = &copy.transform();
    // The transform is not listed in components(), so it is mapped and paired by hand.
    pairs.push_back({&original.transform(), &copy.transform()});
    for (const auto& component : original.components()) {
        std::unique_ptr<Component> created = ComponentRegistry::Create(component->TypeName());
        if (!created) {
            Log::Error("cannot clone unregistered component '" + std::string(component->TypeName()) + "' of '" +
                       original.Path() + "'");
            // The clone goes on without this component, which gets no entry in the map and no
            // field copy.
            continue;
        }
        Component& added = copy.AddComponent(std::move(created));
        added.SetEnabled(component->enabled());
        references.components[component.get()] = &added;
        pairs.push_back({component.get(), &added});
    }
    for (const auto& child : original.children()) CopyStructure(*child, copy.transform(), references, pairs);
    return copy;
}

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

GameObject& InstantiateUnder(const GameObject& original, Transform* parent, const Pose* pose) {
    // Built under an inactive holder so that no hook runs before every field is in place.
    ObjectWorld& world = ObjectWorld::Current();
    GameObject& holder = world.activeScene().CreateRoot("(Instantiating)");
    holder.SetActive(false);
    ReferenceMap references;
    std::vector<ClonePair> pairs;
    GameObject& copy = CopyStructure(original, holder.transform(), references, pairs);
    for (const ClonePair& pair : pairs) {
        CopyFields([&pair](FieldVisitor& v) { pair.original->ReadFields(v); },
                   [&pair](FieldVisitor& v) { pair.copy->VisitFields(v); }, references);
    }
    copy.name += "(Clone)";
    if (pose != nullptr) {
        // The holder sits at the origin, so the world pose carries over unchanged.
        copy.transform().SetLocalPosition(pose->position);
        copy.transform().SetLocalRotation(pose->rotation);
    }
    // Must come before the holder is destroyed, since the holder owns the clone until then and
    // would take it along. The flag is true only when a pose was given.
    copy.transform().SetParent(parent, pose != nullptr);
    world.DestroyImmediate(&holder);
    return copy;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return InstantiateUnder(original, parent, nullptr);
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    const Pose pose{position, rotation};
    return InstantiateUnder(original, parent, &pose);
}

}  // namespace qv
