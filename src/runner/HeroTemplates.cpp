/*
 * Builds a complete hero from a character code: rigid body, collision box, probe, animated model,
 * shadow, optional board and a tuned controller. Create looks up the character data, its clips and
 * its rig first, and gives up before any object exists if one is missing. The clip table from
 * ClipsOf then serves twice: it fills the ClipPlayer's list and, through ClipFieldWriter, the
 * controller's clip fields, so both work with the same names. Assembly happens while the hero is
 * inactive, and activating it is the last step.
 */
#include "runner/HeroTemplates.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "content/characters/CharacterClips.h"
#include "core/Modules.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/Layers.h"
#include "platform/object/SceneData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/BackBoard.h"
#include "runner/CharacterFile.h"
#include "runner/HeroController.h"
#include "track/CheckUseSkis.h"
#include "track/ShadowFixed.h"

namespace qv {

namespace {

// Writes each clip field named in the table: a single clip or a list.
class ClipFieldWriter final : public FieldVisitor {
public:
    explicit ClipFieldWriter(const CharacterClips::FieldClips& clips) : clips_(clips) {}

    // Matches table entries against the names the visited object gives its fields; an entry
    // without such a field is silently skipped. For names {a, b} a text field gets a and a list
    // field gets both, so an entry meant for a text field must hold at least one name.
    void Visit(const FieldSlot& slot) override {
        for (const auto& [field, names] : clips_) {
            if (field != slot.name) continue;
            if (slot.kind == FieldKind::text) slot.As<std::string>() = names.front();
            else if (slot.kind == FieldKind::list) slot.As<std::vector<std::string>>() = names;
        }
    }

private:
    // Only referenced, so the table must outlive the writer; Create passes one that lives in the
    // static map of ClipsOf.
    const CharacterClips::FieldClips& clips_;
};

// A character's clips, registered once under "hero<code>"; empty (logged) when they cannot be.
const CharacterClips::FieldClips& ClipsOf(std::string_view code, const CharacterFile& character) {
    // Adding to a std::map does not move its other entries, so references returned earlier stay
    // valid. A code with an unknown clip set is stored too, with an empty table, and is not tried
    // again.
    static std::map<std::string, CharacterClips::FieldClips, std::less<>> registered;
    if (const auto found = registered.find(code); found != registered.end()) return found->second;
    CharacterClips::FieldClips clips;
    if (!CharacterClips::Exists(character.clips))
        Log::Error("character " + std::string(code) + ": unknown clip set '" + character.clips + "'");
    else clips = CharacterClips::Register(character.clips, "hero" + std::string(code));
    return registered.emplace(std::string(code), std::move(clips)).first->second;
}

GameObject& AddPart(GameObject& hero, std::string_view name, Vector3 position) {
    GameObject& part = GameObject::Create(std::string(name), &hero.transform());
    part.SetLayer(Layers::kHero);
    part.transform().SetLocalPosition(position);
    return part;
}

ClipPlayer& AddClipPlayer(GameObject& model, const CharacterClips::FieldClips& clips) {
    ClipPlayer& player = model.AddComponent<ClipPlayer>();
    player.playAutomatically = false;
    for (const auto& entry : clips) {
        for (const std::string& name : entry.second) {
            // Several fields may name the same clip; the player lists it once, at its first
            // appearance.
            if (std::find(player.clips.begin(), player.clips.end(), name) == player.clips.end())
                player.clips.push_back(name);
        }
    }
    return player;
}

// The board the hero carries while not riding it; it is worn under the model, where CheckUseSkis looks.
void AddBoardOnBack(GameObject& hero, GameObject& model, const GameObject& board) {
    // When no board object comes back, the hero gets no CheckUseSkis either, so that component is
    // never added without a board to show.
    GameObject* back = BackBoard::Build(model, board);
    if (back == nullptr) return;
    CheckUseSkis& check = hero.AddComponent<CheckUseSkis>();
    check.boneControllSkis = &model;
    check.meshShowSkis = back;
}

// Probed from the ray point, so a shadow is found under the hero's feet but never on the hero itself.
void AddShadow(GameObject& hero, GameObject& probe) {
    ShadowFixed& shadow = hero.AddComponent<ShadowFixed>();
    shadow.fakeShadow = SceneData::Prefab("shadows/Blob");
    shadow.pointRaycast = &probe;
    // Sets every bit except the hero layer's: if kHero were 3, the mask would be 0xFFFFFFF7.
    shadow.colliderAllow = static_cast<int>(~(1u << Layers::kHero));
}

}  // namespace

GameObject* HeroTemplates::Create(std::string_view codeHero, Transform* parent) {
    const CharacterFile* character = CharacterFile::Find(codeHero);
    if (character == nullptr) return nullptr;
    const CharacterClips::FieldClips& clips = ClipsOf(codeHero, *character);
    const GameObject* rig = SceneData::Prefab(character->model);
    if (clips.empty() || rig == nullptr) {
        Log::Error("character " + std::string(codeHero) + ": its clips or its model could not be built");
        return nullptr;
    }
    GameObject& hero = GameObject::Create("Hero" + std::string(codeHero), parent);
    // Built inactive, so the controller wakes with its parts in place.
    hero.SetActive(false);
    hero.SetLayer(Layers::kHero);
    Rigidbody& body = hero.AddComponent<Rigidbody>();
    body.freezeRotation = true;
    body.interpolate = true;

    GameObject& shape = AddPart(hero, "Collider", character->colliderPosition);
    shape.transform().SetLocalScale(character->colliderScale);
    shape.AddComponent<BoxCollider>();
    GameObject& probe = AddPart(hero, "PointCheckRay", character->probePosition);
    GameObject& model = Instantiate(*rig, &hero.transform());
    model.name = "Model";
    ClipPlayer& player = AddClipPlayer(model, clips);
    AddShadow(hero, probe);

    HeroController& controller = hero.AddComponent<HeroController>();
    character->Tune(controller);
    controller.pointCheckRay = &probe;
    controller.myCollider = &shape;
    controller.aniHero = &player;
    // The board is the one selected at the moment of building. If it has no prefab, mySkis stays
    // null and the hero is still built, just without a board on its back.
    controller.mySkis = SceneData::Prefab("hoverboards/" + Modules::codeSkisUse);
    if (controller.mySkis != nullptr) AddBoardOnBack(hero, model, *controller.mySkis);
    ClipFieldWriter writer(clips);
    // Runs after Tune, so a clip field that both of them set ends up with the registered names.
    controller.VisitFields(writer);
    hero.SetActive(true);
    return &hero;
}

}  // namespace qv
