/*
 * Hangs copies of a board's mesh parts on the hero's spine bone, under one holder object that sets
 * their shared position, tilt and size. The holder is returned inactive, so the caller decides
 * when it shows.
 */
#include "runner/BackBoard.h"

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/render/MeshRenderer.h"

namespace qv {

namespace {
constexpr std::string_view kSpineBone = "Spine";
// Behind the chest, deck upright with its top facing out, a little smaller than the ridden board.
constexpr Vector3 kOnBack{0, 0.45f, -0.34f};
constexpr Vector3 kUpright{-90, 0, 0};
constexpr Vector3 kSizeOnBack{0.7f, 0.7f, 0.7f};
}  // namespace

GameObject* BackBoard::Build(GameObject& model, const GameObject& board) {
    GameObject* spine = Modules::GetChildObject(model, kSpineBone);
    if (spine == nullptr) {
        Log::Error("hero model '" + model.name + "' has no " + std::string(kSpineBone) + " to carry a board on");
        return nullptr;
    }
    // As a child of the bone, the holder follows the spine's animation, and the offsets below are
    // local to it.
    GameObject& back = GameObject::Create("SkisBack", &spine->transform());
    back.SetLayer(model.layer());
    back.transform().SetLocalPosition(kOnBack);
    back.transform().SetLocalEulerAngles(kUpright);
    back.transform().SetLocalScale(kSizeOnBack);
    // Looks at direct children only, and a child must carry the MeshRenderer itself to be copied.
    for (const auto& part : board.children()) {
        if (part->GetComponent<MeshRenderer>() != nullptr)
            Instantiate(*part, &back.transform()).SetLayer(model.layer());
    }
    back.SetActive(false);
    return &back;
}

}  // namespace qv
