#include "frontend/pages/ListCharacterUse.h"

#include "core/Modules.h"
#include "frontend/pages/SkisController.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "runner/HeroController.h"
#include "runner/HeroTemplates.h"

namespace qv {

void ListCharacterUse::VisitFields(FieldVisitor& v) {
    v("listCodeHero", listCodeHero);
    v("listHeroUse", listHeroUse);
    v("listSkisUse", listSkisUse);
}

void ListCharacterUse::Awake() {
    GameObject::DontDestroyOnLoad(&gameObject());
    // A copy that came with its characters built keeps them.
    if (!listHeroUse.empty()) nextHero_ = listCodeHero.size();
    if (!behindLoading_) BuildHeroes();
    CheckSkis();
}

void ListCharacterUse::Start() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
}

void ListCharacterUse::FixedUpdate() {
    if (HeroesBuilt()) return;
    BuildHero(listCodeHero[nextHero_++]);
    if (HeroesBuilt()) Modules::listHeroUse = listHeroUse;
}

// Templates stay under an inactive holder, so they never run; the pages show and run copies of them.
Transform& ListCharacterUse::Holder() {
    if (holder_ == nullptr) {
        holder_ = &GameObject::Create("Templates", &transform());
        holder_->SetActive(false);
    }
    return holder_->transform();
}

void ListCharacterUse::BuildHeroes() {
    while (!HeroesBuilt()) BuildHero(listCodeHero[nextHero_++]);
}

void ListCharacterUse::BuildHero(const std::string& code) {
    GameObject* hero = HeroTemplates::Create(code, &Holder());
    if (hero == nullptr) return;  // logged by HeroTemplates
    const auto* controller = hero->GetComponent<HeroController>();
    if (controller == nullptr || controller->idHero != code) {
        Log::Error("character " + code + ": its file gives it the catalog code '" +
                   (controller != nullptr ? controller->idHero : std::string()) + "'");
        return;
    }
    // The pages find a catalog entry by its object's name.
    hero->name = code;
    listHeroUse.push_back(hero);
}

// Only reports; a faulty entry stays in the list, and lookups have to step over it.
void ListCharacterUse::CheckSkis() const {
    for (const GameObject* board : listSkisUse) {
        if (board == nullptr || board->GetComponent<SkisController>() == nullptr)
            Log::Error("ListCharacterUse: a board of listSkisUse has no SkisController");
    }
}

}  // namespace qv
