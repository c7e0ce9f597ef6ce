/*
 * Runs the head start and score booster buttons during play. ClickButton picks the item by
 * codeItem, and the effect fires on the hero only once a charge has been taken and saved. A head
 * start also passes HeadStartAllowed, which can finish the play guide and schedule RemoveGuide.
 * When a balance runs out the button closes, and AddForeDown pushes the remaining buttons.
 */
#include "frontend/pages/ButtonItemBuy.h"

#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "data/SavedProgress.h"
#include "frontend/pages/PanelShowUseItem.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/ui/PanelBody2D.h"

namespace qv {

namespace {
constexpr int kGuideStepHeadStart = 5;
constexpr float kGuideRemoveDelay = 1.0f;
}  // namespace

OperationTable ButtonItemBuy::DeclareOperations() {
    return OperationTable::Of<ButtonItemBuy>({
        {"ClickButton", &ButtonItemBuy::ClickButton},
        {"AddForeDown", &ButtonItemBuy::AddForeDown},
        {"RemoveGuide", &ButtonItemBuy::RemoveGuide},
    });
}

// More than a test: when the guide is running and stands at the head start step, it also ends the
// guide. Outside the guide it only looks at allowUseHoverbike.
bool ButtonItemBuy::HeadStartAllowed() {
    if (!Modules::allowUseHoverbike) return false;
    if (Modules::gameGuide != "YES") return true;
    if (Modules::stepGuide != kGuideStepHeadStart) return false;
    // Moves the guide from 5 to 6.
    Modules::stepGuide = kGuideStepHeadStart + 1;
    if (GameObject* guide = Modules::panelGameGuide) {
        SceneWidgets::SetChildText(*guide, "TextGuide", AllLanguages::Text("playBeginMove"));
        SceneWidgets::SetChildImageEnabled(*guide, "IconItemBuy", false);
    }
    // Saved at once, so the finished guide is kept. From here on the score booster is no longer
    // held back by it.
    Modules::gameGuide = "NO";
    SavedProgress::SaveGameGuide();
    // The closing guide text stays readable for a second before RemoveGuide hides the panel.
    Invoke("RemoveGuide", kGuideRemoveDelay);
    return true;
}

// The balance is a reference to the shared total. It must drop before save runs, because save
// takes no argument and can only store the total itself. A balance of 1 becomes 0, shows "0" and
// fires the closing trigger.
bool ButtonItemBuy::Spend(int& balance, void (*save)()) {
    if (balance < 1) return false;
    balance -= 1;
    save();
    SceneWidgets::SetChildText(gameObject(), "Number", std::to_string(balance));
    if (balance <= 0) {
        balance = 0;
        SceneWidgets::FireTrigger(gameObject(), "TriClose");
    }
    return true;
}

void ButtonItemBuy::FireOnHero(TypeItems item) {
    // Without a hero the item is fired at x 0.
    const float heroX = Modules::mainCharacter != nullptr ? Modules::mainCharacter->transform().position().x : 0.0f;
    Services().heroItems->RunFunctionItem(item, heroX, true);
}

void ButtonItemBuy::ClickButton() {
    Modules::PlayAudioClipFree("audioButton", false);
    // Outside play the press still sounds but spends nothing.
    if (Modules::statusGame != StatusGame::play) return;
    if (codeItem == kHeadStart) {
        // The order matters: Spend runs only after permission is given, so a refused head start
        // costs no charge.
        if (HeadStartAllowed() && Spend(Modules::totalHeadStart, &SavedProgress::SaveHeadStart))
            FireOnHero(TypeItems::hoverbike);
    } else if (codeItem == kScoreBooster) {
        if (Modules::gameGuide != "YES" && Spend(Modules::totalScoreBooster, &SavedProgress::SaveScoreBooster))
            FireOnHero(TypeItems::scoreBooster);
    }
}

void ButtonItemBuy::AddForeDown() {
    GameObject* bar = Modules::containButtonBuy;
    if (bar == nullptr) return;
    for (const auto& child : bar->children()) {
        const auto* other = child->GetComponent<ButtonItemBuy>();
        // Skips children that are not item buttons, and any button with this one's code, including
        // itself.
        if (other == nullptr || other->codeItem == codeItem) continue;
        if (auto* body = child->GetComponent<PanelBody2D>()) body->AddForce(PanelShowUseItem::kSettleForce);
    }
}

void ButtonItemBuy::RemoveGuide() {
    if (Modules::panelGameGuide != nullptr) Modules::panelGameGuide->SetActive(false);
    // The missions panels are shown even when there is no guide panel to hide.
    Services().mainPage->ShowMissionsPanels();
}

}  // namespace qv
