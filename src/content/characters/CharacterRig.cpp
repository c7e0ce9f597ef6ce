#include "content/characters/CharacterRig.h"

#include <map>

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace qv {

namespace {
constexpr Color kSkin = Color::Rgb(240, 196, 160);
constexpr Color kHoodie = Color::Rgb(214, 58, 46);
constexpr Color kJeans = Color::Rgb(52, 84, 150);
constexpr Color kSneaker = Color::Rgb(245, 245, 240);
constexpr Color kCap = Color::Rgb(40, 150, 220);
constexpr Color kHair = Color::Rgb(120, 70, 30);

void AddMesh(GameObject& bone, const RigPart& part, int layer) {
    GameObject& mesh = GameObject::Create(part.name + "Mesh", &bone.transform());
    mesh.SetLayer(layer);
    mesh.transform().SetLocalPosition(part.meshOffset);
    mesh.transform().SetLocalScale(part.meshScale);
    MeshRenderer& renderer = mesh.AddComponent<MeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.color = part.color;
}
}  // namespace

// Max: 14 years old, 145 cm, a parkour runner in a red hoodie, jeans and a blue cap (about 2 units per metre).
const std::vector<RigPart>& CharacterRig::PartsMax() {
    static const std::vector<RigPart> parts{
        {"Hips", "", {0, 1.45f, 0}, "box", {0.72f, 0.34f, 0.4f}, {0, 0, 0}, kJeans},
        {"Spine", "Hips", {0, 0.15f, 0}, "box", {0.84f, 0.82f, 0.46f}, {0, 0.42f, 0}, kHoodie},
        {"Head", "Spine", {0, 0.92f, 0}, "sphere", {0.62f, 0.66f, 0.62f}, {0, 0.3f, 0}, kSkin},
        {"Hair", "Head", {0, 0.32f, -0.07f}, "sphere", {0.65f, 0.56f, 0.62f}, {0, 0, 0}, kHair},
        {"Cap", "Head", {0, 0.52f, 0}, "cylinder", {0.66f, 0.18f, 0.66f}, {0, 0, 0}, kCap},
        {"CapBrim", "Cap", {0, -0.04f, 0.34f}, "box", {0.5f, 0.05f, 0.34f}, {0, 0, 0}, kCap},
        {"ArmL", "Spine", {-0.56f, 0.76f, 0}, "capsule", {0.24f, 0.56f, 0.24f}, {0, -0.26f, 0}, kHoodie},
        {"ForearmL", "ArmL", {0, -0.52f, 0}, "capsule", {0.21f, 0.5f, 0.21f}, {0, -0.22f, 0}, kHoodie},
        {"HandL", "ForearmL", {0, -0.5f, 0}, "sphere", {0.2f, 0.2f, 0.2f}, {0, 0, 0}, kSkin},
        {"ArmR", "Spine", {0.56f, 0.76f, 0}, "capsule", {0.24f, 0.56f, 0.24f}, {0, -0.26f, 0}, kHoodie},
        {"ForearmR", "ArmR", {0, -0.52f, 0}, "capsule", {0.21f, 0.5f, 0.21f}, {0, -0.22f, 0}, kHoodie},
        {"HandR", "ForearmR", {0, -0.5f, 0}, "sphere", {0.2f, 0.2f, 0.2f}, {0, 0, 0}, kSkin},
        {"LegL", "Hips", {-0.2f, -0.12f, 0}, "capsule", {0.3f, 0.72f, 0.3f}, {0, -0.34f, 0}, kJeans},
        {"ShinL", "LegL", {0, -0.68f, 0}, "capsule", {0.27f, 0.64f, 0.27f}, {0, -0.3f, 0}, kJeans},
        {"FootL", "ShinL", {0, -0.6f, 0}, "box", {0.28f, 0.16f, 0.46f}, {0, -0.04f, 0.1f}, kSneaker},
        {"LegR", "Hips", {0.2f, -0.12f, 0}, "capsule", {0.3f, 0.72f, 0.3f}, {0, -0.34f, 0}, kJeans},
        {"ShinR", "LegR", {0, -0.68f, 0}, "capsule", {0.27f, 0.64f, 0.27f}, {0, -0.3f, 0}, kJeans},
        {"FootR", "ShinR", {0, -0.6f, 0}, "box", {0.28f, 0.16f, 0.46f}, {0, -0.04f, 0.1f}, kSneaker},
    };
    return parts;
}

const std::vector<std::string>& CharacterRig::AnimatedBones() {
    static const std::vector<std::string> bones{
        "Hips",
        "Hips/Spine",
        "Hips/Spine/Head",
        "Hips/Spine/ArmL",
        "Hips/Spine/ArmL/ForearmL",
        "Hips/Spine/ArmR",
        "Hips/Spine/ArmR/ForearmR",
        "Hips/LegL",
        "Hips/LegL/ShinL",
        "Hips/LegR",
        "Hips/LegR/ShinR",
    };
    return bones;
}

bool CharacterRig::Build(GameObject& root, const std::vector<RigPart>& parts, int layer) {
    std::map<std::string, GameObject*> built{{"", &root}};
    for (const RigPart& part : parts) {
        const auto parent = built.find(part.parent);
        if (parent == built.end()) {
            Log::Error("character rig: part '" + part.name + "' names the unknown parent '" + part.parent + "'");
            return false;
        }
        GameObject& bone = GameObject::Create(part.name, &parent->second->transform());
        bone.SetLayer(layer);
        bone.transform().SetLocalPosition(part.joint);
        if (!part.mesh.empty()) AddMesh(bone, part, layer);
        built[part.name] = &bone;
    }
    return true;
}

}  // namespace qv
