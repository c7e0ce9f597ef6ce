#include "runner/HeroSpawner.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "runner/HeroController.h"
#include "runner/HeroTemplates.h"

namespace qv {

namespace {
// As the main page places a new hero: just above the ground the track last stood on.
constexpr float kAboveGround = 0.3f;
}  // namespace

// Waits for play because the track is laid only then; a hero created earlier would fall through the world.
void HeroSpawner::Update() {
    if (hero != nullptr || failed_ || Modules::statusGame != StatusGame::play) return;
    hero = HeroTemplates::Create(codeHero, &transform());
    if (hero == nullptr) {
        failed_ = true;
        return;
    }
    hero->transform().SetPosition({0, Modules::pointHeroTerrain + kAboveGround, 0});
    Modules::mainCharacter = hero;
    hero->GetComponent<HeroController>()->ReStart();
}

}  // namespace qv
