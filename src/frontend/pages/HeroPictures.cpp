/*
 * Renders the menu's hero and board templates into square images and keeps them in two maps keyed
 * by catalog code. Request books one piece of work with the renderer, and DrawAll then walks both
 * hub lists, posing, drawing and destroying a temporary copy of each template. A non-null
 * renderer_ marks a booking that has not run yet, and Release uses it to decide whether there is a
 * ticket to cancel. Lookups return nullptr for a code that has no picture.
 */
#include "frontend/pages/HeroPictures.h"

#include "core/Modules.h"
#include "frontend/pages/SkisController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/render/ModelPicture.h"
#include "platform/render/Renderer.h"
#include "runner/HeroController.h"

namespace qv {
namespace {

constexpr int kPicturePixels = 192;  // square, twice a row's picture on the 480-wide canvas
constexpr float kIdlePoseSeconds = 0.4f;
constexpr Vector3 kHeroAngle{0, 200, 0};    // facing the viewer, turned a little to show depth
constexpr Vector3 kBoardAngle{-35, 55, 0};  // lengthwise across the picture, its deck towards the viewer

// A display copy of a template, drawn and removed at once: deactivated first so no frame ever sees it.
std::shared_ptr<const Image> DrawCopy(ModelPicture& picture, Renderer& renderer, const GameObject& original,
                                      Vector3 angle, const std::function<void(GameObject&)>& pose) {
    GameObject& copy = Instantiate(original);
    copy.SetActive(true);
    copy.transform().SetEulerAngles(angle);
    pose(copy);
    std::shared_ptr<const Image> image = picture.Draw(renderer, copy);
    copy.SetActive(false);
    GameObject::Destroy(&copy);
    return image;
}

// The clip is advanced by hand to 0.4 s because the copy is destroyed before a frame could play
// it. A copy without a HeroController is drawn as it stands.
void PoseIdle(GameObject& copy) {
    auto* hero = copy.GetComponent<HeroController>();
    if (hero == nullptr) return;
    hero->SetupShowMenu(2);
    if (hero->CallAniMenu(hero->aniIdleMenu, 1, true) > 0) hero->aniHero->Animate(kIdlePoseSeconds);
}

}  // namespace

void HeroPictures::Request(Renderer& renderer, std::function<void()> ready) {
    if (!heroes_.empty() || renderer_ != nullptr) return;
    renderer_ = &renderer;
    // The callback holds a bare this, so the destructor relies on Release to cancel a booking that
    // is still waiting.
    ticket_ = renderer.BeforePixelFrame([this, ready = std::move(ready)] {
        Renderer& drawer = *renderer_;
        // Cleared before drawing, so a Release or Request made from ready does not take this
        // ticket for one still waiting.
        renderer_ = nullptr;
        DrawAll(drawer);
        ready();
    });
}

void HeroPictures::Release() {
    if (renderer_ != nullptr) renderer_->CancelPixelWork(ticket_);
    renderer_ = nullptr;
    heroes_.clear();
    boards_.clear();
}

void HeroPictures::DrawAll(Renderer& renderer) {
    ModelPicture picture(kPicturePixels, kPicturePixels);
    for (const GameObject* hero : Modules::listHeroUse) {
        const auto* controller = hero != nullptr ? hero->GetComponent<HeroController>() : nullptr;
        if (controller == nullptr) continue;
        // A failed drawing leaves no entry, so Find answers nullptr for that hero rather than
        // storing an empty picture.
        if (auto image = DrawCopy(picture, renderer, *hero, kHeroAngle, PoseIdle)) heroes_[controller->idHero] = image;
    }
    for (const GameObject* board : Modules::listSkisUse) {
        const auto* skis = board != nullptr ? board->GetComponent<SkisController>() : nullptr;
        if (skis == nullptr) continue;
        auto image = DrawCopy(picture, renderer, *board, kBoardAngle, [](GameObject&) {});
        if (image != nullptr) boards_[skis->idSkis] = image;
    }
}

std::shared_ptr<const Image> HeroPictures::Find(const ByCode& pictures, const std::string& code) {
    const auto found = pictures.find(code);
    return found != pictures.end() ? found->second : nullptr;
}

}  // namespace qv
