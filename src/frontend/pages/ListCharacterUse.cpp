/*
 * Builds the character catalog from its codes as inactive templates, checks the board catalog and
 * hands both to the hub. Awake fills and checks the lists and Start publishes them, so code that
 * reads the hub's lists has to run after this Start.
 */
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
    BuildHeroes();
    CheckSkis();
}

void ListCharacterUse::Start() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
}

// Templates stay under an inactive holder, so they never run; the pages show and run copies of them.
void ListCharacterUse::BuildHeroes() {
    // A list that is already filled is kept, so heroes are not added twice.
    if (!listHeroUse.empty() || listCodeHero.empty()) return;
    GameObject& holder = GameObject::Create("Templates", &transform());
    // Switched off before the first hero is created under it, so none is ever active there.
    holder.SetActive(false);
    for (const std::string& code : listCodeHero) {
        GameObject* hero = HeroTemplates::Create(code, &holder.transform());
        if (hero == nullptr) continue;  // logged by HeroTemplates
        const auto* controller = hero->GetComponent<HeroController>();
        // The pages look a hero up by idHero, so one that disagrees with its code is logged and
        // left out of the catalog.
        if (controller == nullptr || controller->idHero != code) {
            Log::Error("character " + code + ": its file gives it the catalog code '" +
                       (controller != nullptr ? controller->idHero : std::string()) + "'");
            continue;
        }
        // The pages find a catalog entry by its object's name.
        hero->name = code;
        listHeroUse.push_back(hero);
    }
}

// Only reports; a faulty entry stays in the list, and lookups have to step over it.
void ListCharacterUse::CheckSkis() const {
    for (const GameObject* board : listSkisUse) {
        if (board == nullptr || board->GetComponent<SkisController>() == nullptr)
            Log::Error("ListCharacterUse: a board of listSkisUse has no SkisController");
    }
}

}  // namespace qv
