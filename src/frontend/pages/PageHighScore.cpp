/*
 * Counts up the score while a copy of the hero in use moves to its place, then leads on to the
 * next page. CallStart sets the texts, starts the count and replaces the hero, and Update moves
 * that hero frame by frame. A tap or the back key goes through TapToContinue to MovePageOver,
 * which picks the mystery box page or the achievement page.
 */
#include "frontend/pages/PageHighScore.h"

#include "core/EffectUpScore.h"
#include "core/Modules.h"
#include "frontend/pages/PageHero.h"
#include "frontend/pages/PageSwitch.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/Label.h"
#include "runner/HeroController.h"

namespace qv {

void PageHighScore::VisitFields(FieldVisitor& v) {
    v("textHighScore", textHighScore);
    v("pointBeginHero", pointBeginHero);
    v("pointShowHero", pointShowHero);
    v("angleBeginHero", angleBeginHero);
    v("speedMove", speedMove);
    v("myHero", myHero);
    v("textTitleHighScore", textTitleHighScore);
    v("textTapToContinue", textTapToContinue);
}

OperationTable PageHighScore::DeclareOperations() {
    return OperationTable::Of<PageHighScore>({
        {"CallStart", &PageHighScore::CallStart},
        {"TapToContinue", &PageHighScore::TapToContinue},
        {"MovePageOver", &PageHighScore::MovePageOver},
        {"ChangeAllLanguage", &PageHighScore::ChangeAllLanguage},
    });
}

void PageHighScore::CallStart() {
    ChangeAllLanguage();
    if (textHighScore != nullptr) textHighScore->StartEffect(Modules::totalScore);
    // Removing the old copy first keeps a second visit from showing two heroes. It also nulls
    // myHero, so Update has nothing to move if ShowHero finds no hero.
    PageHero::Remove(myHero);
    ShowHero();
}

void PageHighScore::ShowHero() {
    GameObject* hero = PageHero::FindHeroUse();
    if (hero == nullptr) return;
    Transform* parent = Modules::containHighScore != nullptr ? &Modules::containHighScore->transform() : nullptr;
    myHero = &Instantiate(*hero, pointBeginHero, Quaternion::Euler(angleBeginHero), parent);
    myHero->SetActive(true);
    if (auto* controller = myHero->GetComponent<HeroController>()) {
        controller->SetupShowMenu(1);
        controller->CallAniMenu(controller->aniRunNormal, 1, true);
    }
}

void PageHighScore::Update() {
    if (myHero != nullptr) {
        Transform& hero = myHero->transform();
        // At a speed of 3 and a frame of 0.02 s the hero moves 0.06 units; MoveTowards stops at
        // the target and does not overshoot.
        hero.SetPosition(Vector3::MoveTowards(hero.position(), pointShowHero, speedMove * Time::deltaTime));
    }
    if (Input::GetBackKeyDown()) TapToContinue();
}

void PageHighScore::TapToContinue() {
    Modules::PlayAudioClipFree("audioButton", false);
    MovePageOver();
}

void PageHighScore::MovePageOver() {
    if (Modules::totalMysteryBox > 0) {
        // The follow-up page is stored before the box page is started, so the value is in place
        // when that page's CallStart runs.
        Modules::nextPageOpenBox = "ShowAchievement";
        PageSwitch::Switch(Modules::containOpenBox, Modules::containHighScore);
        PageSwitch::Call(Modules::containOpenBox, "MainCamera", "CallStart");
        return;
    }
    PageSwitch::Switch(Modules::containAchievement, Modules::containHighScore);
    PageSwitch::Call(Modules::containAchievement, "MainCamera", "CallStart");
}

void PageHighScore::ChangeAllLanguage() {
    const std::string& font = AllLanguages::FontA();
    for (auto [label, key] :
         {std::pair{textTitleHighScore, "otherNewHighScore"}, {textTapToContinue, "otherTapContinue"}}) {
        AllLanguages::Show(label, key, font);
    }
}

}  // namespace qv
