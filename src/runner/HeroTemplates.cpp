#include "runner/HeroTemplates.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterRig.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroController.h"

namespace qv {

namespace {

constexpr Vector3 kColliderScale{1.6f, 3.0f, 1.2f};
constexpr Vector3 kColliderPoint{0, 1.5f, 0};
constexpr Vector3 kProbePoint{0, 1.0f, 0};

// Writes each clip field named in the table: a single clip or a list.
class ClipFieldWriter final : public FieldVisitor {
public:
    explicit ClipFieldWriter(const CharacterClips::FieldClips& clips) : clips_(clips) {}

    void Visit(const FieldSlot& slot) override {
        for (const auto& [field, names] : clips_) {
            if (field != slot.name) continue;
            if (slot.kind == FieldKind::text)
                slot.As<std::string>() = names.front();
            else if (slot.kind == FieldKind::list)
                slot.As<std::vector<std::string>>() = names;
        }
    }

private:
    const CharacterClips::FieldClips& clips_;
};

const CharacterClips::FieldClips& MaxClips() {
    static const CharacterClips::FieldClips clips = CharacterClips::RegisterMax("hero001");
    return clips;
}

// The feel of Max: a lane change in 0.2 s, a normal jump of about 0.8 s in the air, a quick climb when flying.
void TuneMax(HeroController& hero) {
    hero.speedMoveLeftRight = 12.5f;
    hero.speedMoveBack = 6.0f;
    hero.speedJumpNormal = 12.0f;
    hero.speedJumpPower = 14.0f;
    hero.speedJumpRocket = 8.0f;
    hero.speedJumpJumper = 8.0f;
    hero.speedJumpCable = 8.0f;
    hero.speedJumpBonus = 8.0f;
}

GameObject& AddPart(GameObject& hero, std::string_view name, Vector3 position) {
    GameObject& part = GameObject::Create(std::string(name), &hero.transform());
    part.SetLayer(Layers::kHero);
    part.transform().SetLocalPosition(position);
    return part;
}

}  // namespace

GameObject* HeroTemplates::CreateMax(Transform* parent) {
    const CharacterClips::FieldClips& clips = MaxClips();
    if (clips.empty()) {
        Log::Error("character 001: its clips could not be built");
        return nullptr;
    }
    GameObject& hero = GameObject::Create("Hero001", parent);
    // Built inactive, so the controller wakes with its parts in place.
    hero.SetActive(false);
    hero.SetLayer(Layers::kHero);
    Rigidbody& body = hero.AddComponent<Rigidbody>();
    body.freezeRotation = true;
    body.interpolate = true;

    GameObject& shape = AddPart(hero, "Collider", kColliderPoint);
    shape.transform().SetLocalScale(kColliderScale);
    shape.AddComponent<BoxCollider>();
    GameObject& probe = AddPart(hero, "PointCheckRay", kProbePoint);
    GameObject& model = AddPart(hero, "Model", Vector3::zero());
    CharacterRig::Build(model, CharacterRig::PartsMax(), Layers::kHero);
    ClipPlayer& player = model.AddComponent<ClipPlayer>();
    player.playAutomatically = false;
    for (const auto& entry : clips) {
        for (const std::string& name : entry.second) {
            if (std::find(player.clips.begin(), player.clips.end(), name) == player.clips.end())
                player.clips.push_back(name);
        }
    }

    HeroController& controller = hero.AddComponent<HeroController>();
    controller.pointCheckRay = &probe;
    controller.myCollider = &shape;
    controller.aniHero = &player;
    ClipFieldWriter writer(clips);
    controller.VisitFields(writer);
    TuneMax(controller);
    hero.SetActive(true);
    return &hero;
}

GameObject* HeroTemplates::Create(std::string_view codeHero, Transform* parent) {
    if (codeHero == "001") return CreateMax(parent);
    Log::Error("character '" + std::string(codeHero) + "' has no template");
    return nullptr;
}

}  // namespace qv
