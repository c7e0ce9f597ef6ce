/*
 * Shows the shop from shared state: balances and best score come from Modules, texts and fonts
 * from AllLanguages, and limits from ShopCatalog. Awake applies the limits once, while CallStart
 * refills the page and has to be called whenever it is shown again, because totals may have
 * changed elsewhere. The tab buttons swap two panels, and the exits go through PageSwitch with
 * containShopItem as the page to hide. Labels and panels are optional, and a missing one is
 * skipped.
 */
#include "frontend/pages/PageShopItems.h"

#include <string>
#include <utility>

#include "core/EffectUpScore.h"
#include "core/Modules.h"
#include "frontend/pages/BuyItemController.h"
#include "frontend/pages/PageSwitch.h"
#include "frontend/pages/ShopCatalog.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {

// Sets text and font together, since the font belongs to the current language. It leaves the
// label's active state alone.
void ShowText(Label* label, const std::string& text, const std::string& font) {
    if (label == nullptr) return;
    label->text = text;
    label->font = font;
}

}  // namespace

void PageShopItems::VisitFields(FieldVisitor& v) {
    v("textKey", textKey);
    v("textCoin", textCoin);
    v("textHighScore", textHighScore);
    v("panelBuyItem", panelBuyItem);
    v("panelUpgrades", panelUpgrades);
    v("textBuyItemA", textBuyItemA);
    v("textBuyItemB", textBuyItemB);
    v("textUpgradeA", textUpgradeA);
    v("textUpgradeB", textUpgradeB);
    v("textSingleUse", textSingleUse);
    v("textPlay", textPlay);
    v("textBuy", textBuy);
    v("textHoverboard", textHoverboard);
    v("textHoverboardNote", textHoverboardNote);
    v("textChestBox", textChestBox);
    v("textChestBoxNote", textChestBoxNote);
    v("textHeadStart", textHeadStart);
    v("textHeadStartNote", textHeadStartNote);
    v("textScoreBooster", textScoreBooster);
    v("textScoreBoosterNote", textScoreBoosterNote);
    v("textJetpack", textJetpack);
    v("textJetpackNote", textJetpackNote);
    v("textSuperSneaker", textSuperSneaker);
    v("textSuperSneakerNote", textSuperSneakerNote);
    v("textMagnet", textMagnet);
    v("textMagnetNote", textMagnetNote);
    v("textMultiplier", textMultiplier);
    v("textMultiplierNote", textMultiplierNote);
    v("textHoverbike", textHoverbike);
    v("textHoverbikeNote", textHoverbikeNote);
    v("textHoverboardU", textHoverboardU);
    v("textHoverboardUNote", textHoverboardUNote);
    v("listSingleItems", listSingleItems);
}

// Other pages reach this one by these strings: the mystery-box page, for one, sends CallStart when
// it leaves for the shop. A renamed entry breaks such calls without a compile error.
OperationTable PageShopItems::DeclareOperations() {
    return OperationTable::Of<PageShopItems>({
        {"CallStart", &PageShopItems::CallStart},
        {"UpdateCoins", &PageShopItems::UpdateCoins},
        {"UpdateKeys", &PageShopItems::UpdateKeys},
        {"ButtonBuyItemClick", &PageShopItems::ButtonBuyItemClick},
        {"ButtonUpgradesClick", &PageShopItems::ButtonUpgradesClick},
        {"ButtonPlayClick", &PageShopItems::ButtonPlayClick},
        {"ButtonGoHomeClick", &PageShopItems::ButtonGoHomeClick},
        {"ButtonRankClick", &PageShopItems::ButtonRankClick},
        {"ChangeAllLanguage", &PageShopItems::ChangeAllLanguage},
    });
}

// The limits are the catalog's from the moment the shop exists, before anything is bought.
void PageShopItems::Awake() {
    // Without a usable catalog the limits in Modules keep the values they already had.
    if (const ShopCatalog* catalog = ShopCatalog::Shared()) catalog->ApplyLimits();
}

// Texts come before numbers, and the whole page is refreshed instead of the parts that changed, so
// the caller need not know what happened while the shop was hidden.
void PageShopItems::CallStart() {
    ChangeAllLanguage();
    UpdateCoins();
    UpdateKeys();
    // The total goes to the label's effect as a number and is not written as text here, unlike the
    // two balances.
    if (textHighScore != nullptr) textHighScore->StartEffect(Modules::totalScore);
}

// Also an operation, like UpdateKeys, so one balance can be refreshed after a purchase without
// restarting the page and its score effect.
void PageShopItems::UpdateCoins() {
    if (textCoin != nullptr) textCoin->text = std::to_string(Modules::totalCoin);
}

void PageShopItems::UpdateKeys() {
    if (textKey != nullptr) textKey->text = std::to_string(Modules::totalKey);
}

void PageShopItems::ButtonBuyItemClick() { ShowTab(true); }
void PageShopItems::ButtonUpgradesClick() { ShowTab(false); }

// The panels get opposite states from one flag, so the two tabs are not shown together when both
// panels are set.
void PageShopItems::ShowTab(bool buyItems) {
    Modules::PlayAudioClipFree("audioButton", false);
    if (panelBuyItem != nullptr) panelBuyItem->SetActive(buyItems);
    if (panelUpgrades != nullptr) panelUpgrades->SetActive(!buyItems);
}

// ---- leaving

void PageShopItems::Update() {
    // The back key takes the same way out as the home button, to the menu and not into a run.
    if (Input::GetBackKeyDown()) ButtonGoHomeClick();
}

// Drops timed calls still pending on this component, so none of them fires after the page is
// hidden.
void PageShopItems::OnDisable() { CancelInvoke(); }

// Differs from the home button in the flag alone: true goes straight into the next run.
void PageShopItems::ButtonPlayClick() { PageSwitch::ReturnToMainPage(Modules::containShopItem, true); }

void PageShopItems::ButtonGoHomeClick() { PageSwitch::ReturnToMainPage(Modules::containShopItem, false); }

void PageShopItems::ButtonRankClick() {
    Modules::PlayAudioClipFree("audioButton", false);
    // The ranking page is switched in before it is started, and the main page is not involved, so
    // this exit does not reset a finished run.
    PageSwitch::Switch(Modules::containAchievement, Modules::containShopItem);
    PageSwitch::Call(Modules::containAchievement, "MainCamera", "CallStart");
}

// ---- texts

void PageShopItems::ChangeAllLanguage() {
    // Font A is used for names and buttons, font B for the descriptions.
    const std::string& fontA = AllLanguages::FontA();
    const std::string& fontB = AllLanguages::FontB();
    // The A and B labels of a tab share one key, so both always read the same. A new label needs a
    // row here, or it keeps its old language when the language changes.
    const std::pair<Label*, std::string_view> namesA[] = {
        {textBuyItemA, "shopBuyItem"},          {textBuyItemB, "shopBuyItem"},    {textUpgradeA, "shopUpgrades"},
        {textUpgradeB, "shopUpgrades"},         {textSingleUse, "shopSingleUse"}, {textPlay, "menuPlay"},
        {textHoverboard, "shopHoverboard"},     {textChestBox, "shopChestBox"},   {textHeadStart, "shopHeadStart"},
        {textScoreBooster, "shopScoreBooster"},
    };
    for (const auto& [label, key] : namesA) ShowText(label, AllLanguages::Text(key), fontA);
    const std::pair<Label*, std::string_view> notesB[] = {
        {textHoverboardNote, "shopDetailHoverboard"},
        {textChestBoxNote, "shopDetailChestbox"},
        {textHeadStartNote, "shopDetailHeadstart"},
        {textScoreBoosterNote, "shopDetailScoreBooster"},
    };
    for (const auto& [label, key] : notesB) ShowText(label, AllLanguages::Text(key), fontB);
    // The shop has several buy buttons, so their labels come as a list and all get the same text.
    for (Label* label : textBuy) ShowText(label, AllLanguages::Text("shopButtonBuy"), fontA);
    ShowUpgradeTexts();
    // Rows reload after the shared labels are written, so whatever a row puts into one of them is
    // not overwritten here.
    for (BuyItemController* row : listSingleItems) {
        if (row != nullptr) row->LoadDataNow();
    }
}

// Builds each upgrade's note from one shared sentence and the upgrade's name, so a language needs
// no separate description per upgrade.
void PageShopItems::ShowUpgradeTexts() {
    const std::string& fontA = AllLanguages::FontA();
    const std::string& fontB = AllLanguages::FontB();
    const std::string& detail = AllLanguages::Text("shopDetailUpgrades");
    // The hoverboard upgrade shares its name key with the single-use hoverboard, but its note
    // comes from the upgrade sentence and not from shopDetailHoverboard.
    const struct {
        Label* name;
        Label* note;
        std::string_view key;
    } upgrades[] = {
        {textJetpack, textJetpackNote, "shopJetpack"},       {textSuperSneaker, textSuperSneakerNote, "shopSneaker"},
        {textMagnet, textMagnetNote, "shopCoinMagnet"},      {textMultiplier, textMultiplierNote, "shop2xMultiplier"},
        {textHoverbike, textHoverbikeNote, "shopHoverbike"}, {textHoverboardU, textHoverboardUNote, "shopHoverboard"},
    };
    for (const auto& upgrade : upgrades) {
        const std::string& name = AllLanguages::Text(upgrade.key);
        ShowText(upgrade.name, name, fontA);
        // Works on a copy, because the shared sentence is needed unchanged for the next row. A
        // sentence "Longer time for" and a name "Jetpack" would give "Longer time for Jetpack".
        std::string note = detail;
        note.append(" ").append(name);
        ShowText(upgrade.note, note, fontB);
    }
}

}  // namespace qv
