/*
 * Runs the page where characters and boards are previewed, bought and chosen. CallStart fills in
 * the totals, copies the codes in use into codeHeroChoose and codeSkisChoose and opens the
 * character tab; pressing a row then changes one of these codes and reloads the preview. Both tabs
 * share one preview model, heroChooseShow, and LoadSkisChoose needs it to exist already. The coin
 * buttons go through BuyOrChoose, which changes the coins, unlock lists and codes in Modules and
 * saves them. While a "not enough" message shows, an error flag blocks that tab's coin button,
 * until a delayed reset or OnDisable restores the label.
 */
#include "frontend/pages/PageConstructHero.h"

#include <algorithm>
#include <cmath>

#include "core/EffectUpScore.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/pages/PageSwitch.h"
#include "frontend/pages/SkisController.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "runner/HeroController.h"

namespace qv {

namespace {

// How long the "not enough" message stays, and so how long the coin button ignores presses.
constexpr float kErrorSeconds = 1.0f;
constexpr Vector3 kFacingViewer{0, 180, 0};
// The same name is used to remove the earlier board and to attach the next, so both calls must
// keep sharing it.
constexpr const char* kBoardItemName = "Skis";

// Null entries and objects without a HeroController are skipped. An index of 0 or more therefore
// promises that both exist, and LoadHeroChoose dereferences them without a check. With duplicate
// ids the first entry wins.
int IndexOfHero(const std::string& code) {
    for (std::size_t i = 0; i < Modules::listHeroUse.size(); ++i) {
        const GameObject* hero = Modules::listHeroUse[i];
        const auto* controller = hero != nullptr ? hero->GetComponent<HeroController>() : nullptr;
        if (controller != nullptr && controller->idHero == code) return static_cast<int>(i);
    }
    // Callers must test for this before casting to std::size_t, where -1 would become a huge
    // index.
    return -1;
}

// Gives the same promise for boards: a found index has a non-null entry with a SkisController,
// which LoadSkisChoose relies on.
int IndexOfSkis(const std::string& code) {
    for (std::size_t i = 0; i < Modules::listSkisUse.size(); ++i) {
        const GameObject* board = Modules::listSkisUse[i];
        const auto* skis = board != nullptr ? board->GetComponent<SkisController>() : nullptr;
        if (skis != nullptr && skis->idSkis == code) return static_cast<int>(i);
    }
    return -1;
}

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

// Run-time state such as codeHeroChoose and the error flags is visited along with the layout
// fields; pictures_ is not.
void PageConstructHero::VisitFields(FieldVisitor& v) {
    v("textKey", textKey);
    v("textCoin", textCoin);
    v("textHighScore", textHighScore);
    v("textValueHero", textValueHero);
    v("textValueSkis", textValueSkis);
    v("textNoteHero", textNoteHero);
    v("textNoteSkis", textNoteSkis);
    v("textCharactersA", textCharactersA);
    v("textCharactersB", textCharactersB);
    v("textHoverboardA", textHoverboardA);
    v("textHoverboardB", textHoverboardB);
    v("textPlay", textPlay);
    v("textGoHome", textGoHome);
    v("textRank", textRank);
    v("panelBuyHero", panelBuyHero);
    v("panelBuySkis", panelBuySkis);
    v("tabHero", tabHero);
    v("tabSkis", tabSkis);
    v("colorTabOpen", colorTabOpen);
    v("colorTabClosed", colorTabClosed);
    v("contentHero", contentHero);
    v("contentSkis", contentSkis);
    v("itemTempHero", itemTempHero);
    v("itemTempSkis", itemTempSkis);
    v("pointShowHero", pointShowHero);
    v("scaleShowHero", scaleShowHero);
    v("pointShowSkis", pointShowSkis);
    v("scaleShowSkis", scaleShowSkis);
    v("angleShowSkis", angleShowSkis);
    v("pointShowThumHero", pointShowThumHero);
    v("scaleShowThumHero", scaleShowThumHero);
    v("pointShowThumSkis", pointShowThumSkis);
    v("scaleShowThumSkis", scaleShowThumSkis);
    v("valueScrollHero", valueScrollHero);
    v("valueScrollSkis", valueScrollSkis);
    v("widthItemRow", widthItemRow);
    v("speedTurnShow", speedTurnShow);
    v("audioHero", audioHero);
    v("iconHeroSale", iconHeroSale);
    v("iconSkisSale", iconSkisSale);
    v("colorError", colorError);
    v("colorOriginButBuyHero", colorOriginButBuyHero);
    v("colorOriginButBuySkis", colorOriginButBuySkis);
    v("valueOriginButBuyHero", valueOriginButBuyHero);
    v("valueOriginButBuySkis", valueOriginButBuySkis);
    v("heroChooseShow", heroChooseShow);
    v("codeHeroChoose", codeHeroChoose);
    v("codeSkisChoose", codeSkisChoose);
    v("indexChooseHero", indexChooseHero);
    v("indexChooseSkis", indexChooseSkis);
    v("mesLoadListHero", mesLoadListHero);
    v("runLoadListHero", runLoadListHero);
    v("mesLoadListSkis", mesLoadListSkis);
    v("runLoadListSkis", runLoadListSkis);
    v("showErrorHero", showErrorHero);
    v("showErrorSkis", showErrorSkis);
}

// The two tab names map to the PressTab wrappers, because the entries take no arguments while the
// tab methods need a bool. The two ResetValueOrigin names are also the strings given to Invoke, so
// a rename must change both places.
OperationTable PageConstructHero::DeclareOperations() {
    return OperationTable::Of<PageConstructHero>({
        {"CallStart", &PageConstructHero::CallStart},
        {"ButtonBuyHeroClick", &PageConstructHero::PressTabHero},
        {"ButtonBuySkisClick", &PageConstructHero::PressTabSkis},
        {"ButtonCoinHeroClick", &PageConstructHero::ButtonCoinHeroClick},
        {"ButtonCoinSkisClick", &PageConstructHero::ButtonCoinSkisClick},
        {"ResetValueOriginHero", &PageConstructHero::ResetValueOriginHero},
        {"ResetValueOriginSkis", &PageConstructHero::ResetValueOriginSkis},
        {"ChangeAllLanguage", &PageConstructHero::ChangeAllLanguage},
        {"ButtonPlayClick", &PageConstructHero::ButtonPlayClick},
        {"ButtonGoHomeClick", &PageConstructHero::ButtonGoHomeClick},
        {"ButtonRankClick", &PageConstructHero::ButtonRankClick},
    });
}

void PageConstructHero::CallStart() {
    ChangeAllLanguage();
    // Taken as the normal colour to return to after an error message, so the label must not be
    // showing colorError at this point; OnDisable sees to that.
    if (textValueHero != nullptr) colorOriginButBuyHero = textValueHero->color;
    if (textValueSkis != nullptr) colorOriginButBuySkis = textValueSkis->color;
    if (textKey != nullptr) textKey->text = std::to_string(Modules::totalKey);
    if (textCoin != nullptr) textCoin->text = std::to_string(Modules::totalCoin);
    if (textHighScore != nullptr) textHighScore->StartEffect(Modules::totalScore);
    // Each opening starts from the entries in use, so a preview that was never chosen is
    // forgotten.
    codeHeroChoose = Modules::codeHeroUse;
    codeSkisChoose = Modules::codeSkisUse;
    RequestPictures();
    ButtonBuyHeroClick(false);
}

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree("audioButton", false);
    ShowOwnPanel(true);
    LoadListHero();
    LoadHeroChoose();
}

void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree("audioButton", false);
    ShowOwnPanel(false);
    LoadListSkis();
    // A board is tried on the character the player runs with, not on one the character tab only previewed.
    if (const int selected = IndexOfHero(Modules::codeHeroUse); selected >= 0)
        ShowHeroModel(*Modules::listHeroUse[static_cast<std::size_t>(selected)]);
    // Must follow the model swap, since it dresses heroChooseShow and returns early when that is
    // null. If the character in use is not in the catalog, the model already on show gets the
    // board.
    LoadSkisChoose();
}

void PageConstructHero::ShowOwnPanel(bool heroTab) {
    if (panelBuyHero != nullptr) panelBuyHero->SetActive(heroTab);
    if (panelBuySkis != nullptr) panelBuySkis->SetActive(!heroTab);
    if (tabHero != nullptr) tabHero->color = heroTab ? colorTabOpen : colorTabClosed;
    if (tabSkis != nullptr) tabSkis->color = heroTab ? colorTabClosed : colorTabOpen;
}

// Changes the preview only. The character used for runs stays the same until ButtonCoinHeroClick
// succeeds.
void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
    Modules::PlayAudioClipFree("audioButton", false);
    codeHeroChoose = codeHero;
    LoadHeroChoose();
    ResetButtonListHero(codeHero);
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
    Modules::PlayAudioClipFree("audioButton", false);
    codeSkisChoose = codeSkis;
    LoadSkisChoose();
    ResetButtonListSkis(codeSkis);
}

// An unknown code leaves the page as it was. Otherwise the model is rebuilt from the catalog
// entry, and the badge, note, buy label and sound follow from the same entry.
void PageConstructHero::LoadHeroChoose() {
    const int index = IndexOfHero(codeHeroChoose);
    if (index < 0) return;
    const GameObject& hero = *Modules::listHeroUse[static_cast<std::size_t>(index)];
    const auto& controller = *hero.GetComponent<HeroController>();
    ShowHeroModel(hero);
    if (heroChooseShow != nullptr)
        heroChooseShow->GetComponent<HeroController>()->CallAniMenu(controller.aniIdleMenu, 1, true);
    ShowBadge(iconHeroSale, controller.iconSale);
    SetText(textNoteHero, AllLanguages::ListText("heroInfoHero", static_cast<std::size_t>(controller.noteHero)),
            AllLanguages::FontB());
    // Kept apart from the label because a pending ResetValueOriginHero writes this string back.
    // Refreshing it with every preview makes that reset show the entry now on view.
    valueOriginButBuyHero =
        BuyText(controller.idHero, Modules::codeHeroUse, Modules::listHeroUnlock, controller.costHero);
    SetText(textValueHero, valueOriginButBuyHero, AllLanguages::FontA());
    // Clips pair with characters by catalog index, so with 3 clips the character at index 3 stays
    // silent. The playAudio flag of the tab methods does not cover this clip.
    if (static_cast<std::size_t>(index) < audioHero.size()) PlayAudioHero(audioHero[static_cast<std::size_t>(index)]);
}

// Keeps a single preview: the earlier copy is destroyed before the new one is made. The catalog
// entry itself is only copied, so placing and turning the preview leaves it unchanged.
void PageConstructHero::ShowHeroModel(const GameObject& hero) {
    if (heroChooseShow != nullptr) GameObject::Destroy(heroChooseShow);
    Transform* page = Modules::containHeroConstruct != nullptr ? &Modules::containHeroConstruct->transform() : nullptr;
    heroChooseShow = &Instantiate(hero, page);
    heroChooseShow->SetActive(true);
    Modules::SetLayer(*heroChooseShow, "ZQD-Hero", true);
    Transform& shown = heroChooseShow->transform();
    shown.SetLocalPosition(pointShowHero);
    shown.SetLocalScale(scaleShowHero);
    shown.SetLocalEulerAngles(kFacingViewer);
    heroChooseShow->GetComponent<HeroController>()->SetupShowMenu(2);
}

// Dresses the existing model instead of making a new one, so pressing another board row changes
// the board and keeps the character.
void PageConstructHero::LoadSkisChoose() {
    const int index = IndexOfSkis(codeSkisChoose);
    if (index < 0 || heroChooseShow == nullptr) return;
    GameObject& board = *Modules::listSkisUse[static_cast<std::size_t>(index)];
    const auto& skis = *board.GetComponent<SkisController>();
    Transform& shown = heroChooseShow->transform();
    if (Modules::containHeroConstruct != nullptr) shown.SetParent(&Modules::containHeroConstruct->transform(), false);
    shown.SetLocalPosition(pointShowSkis);
    shown.SetLocalScale(scaleShowSkis);
    // Writing the angles also undoes the turn that Update has added so far.
    shown.SetLocalEulerAngles(angleShowSkis);
    auto& hero = *heroChooseShow->GetComponent<HeroController>();
    // This is the catalog entry itself; the object switched on below is the one SetModelUseItem
    // returns.
    hero.mySkis = &board;
    hero.SetupShowMenu(2);
    hero.CallAniMenu(hero.aniRunSkis, 1, true);
    ShowBadge(iconSkisSale, skis.iconSale);
    // Without this, each further row press would add another board to the same model.
    Modules::RemoveModelUseItem(shown, kBoardItemName);
    if (GameObject* worn = Modules::SetModelUseItem(shown, hero.codeBody, board, kBoardItemName, true))
        worn->SetActive(true);
    // Set again because the board was attached after ShowHeroModel had set the layer.
    Modules::SetLayer(*heroChooseShow, "ZQD-Hero", true);
    // Nothing here switches these parts back on: returning to the character tab makes a fresh copy
    // from the catalog.
    for (GameObject* part : hero.listObjectHide) {
        if (part != nullptr) part->SetActive(false);
    }
    SetText(textNoteSkis, AllLanguages::ListText("heroInfoHoverboard", static_cast<std::size_t>(skis.noteSkis)),
            AllLanguages::FontB());
    valueOriginButBuySkis = BuyText(skis.idSkis, Modules::codeSkisUse, Modules::listSkisUnlock, skis.costSkis);
    SetText(textValueSkis, valueOriginButBuySkis, AllLanguages::FontA());
}

// The code in use is tested first, since it can also be in the unlocked list and would then read
// as merely unlocked. A price is rounded to plain digits, so 2499.6 gives "2500", and BuyOrChoose
// can parse it back from the label.
std::string PageConstructHero::BuyText(const std::string& code, const std::string& codeUse,
                                       const std::vector<std::string>& unlocked, float cost) {
    if (code == codeUse) return AllLanguages::Text("heroSelected");
    if (Contains(unlocked, code)) return AllLanguages::Text("heroUnlocked");
    return std::to_string(static_cast<long long>(std::lround(cost)));
}

void PageConstructHero::ShowBadge(UiImage* badge, const std::string& iconSale) {
    if (badge == nullptr) return;
    if (!iconSale.empty()) badge->sprite = iconSale;
    // Without an icon the badge keeps its old sprite but gets alpha 0, so it is invisible rather
    // than switched off.
    badge->color = Color{1, 1, 1, iconSale.empty() ? 0.0f : 1.0f};
}

void PageConstructHero::SetText(Label* label, const std::string& text, const std::string& font) {
    if (label == nullptr) return;
    label->text = text;
    label->font = font;
}

void PageConstructHero::ButtonCoinHeroClick() {
    // During the message the label holds the error text instead of the price, and BuyOrChoose
    // would parse that text.
    if (showErrorHero) return;
    Modules::PlayAudioClipFree("audioButton", false);
    if (!BuyOrChoose(codeHeroChoose, textValueHero, Modules::listHeroUnlock, Modules::codeHeroUse,
                     &SavedProgress::SaveListHeroUnlock, &SavedProgress::SaveBodyHero, textCoin)) {
        ShowMessageErrorHero(AllLanguages::Text("heroNotEnough"));
        return;
    }
    // The label now reads as selected. Storing that keeps a later reset from bringing back the old
    // price.
    valueOriginButBuyHero = textValueHero != nullptr ? textValueHero->text : valueOriginButBuyHero;
    // False refreshes the character rows, true the board rows.
    RefreshRows(false);
    Modules::statusGame = StatusGame::over;
}

void PageConstructHero::ButtonCoinSkisClick() {
    // Each tab has its own flag, so a message on the character tab does not block buying a board.
    if (showErrorSkis) return;
    Modules::PlayAudioClipFree("audioButton", false);
    if (!BuyOrChoose(codeSkisChoose, textValueSkis, Modules::listSkisUnlock, Modules::codeSkisUse,
                     &SavedProgress::SaveListSkisUnlock, &SavedProgress::SaveSkisHero, textCoin)) {
        ShowMessageErrorSkis(AllLanguages::Text("heroNotEnough"));
        return;
    }
    valueOriginButBuySkis = textValueSkis != nullptr ? textValueSkis->text : valueOriginButBuySkis;
    RefreshRows(true);
    Modules::statusGame = StatusGame::over;
}

// Serves both catalogs, with the list, the code in use and the save functions passed in. With 500
// coins and a label of "300", 200 coins remain and the code joins the list; with 299 coins it
// returns false and nothing has changed. An unlocked code skips the payment and is only chosen.
bool PageConstructHero::BuyOrChoose(const std::string& code, Label* textValue, std::vector<std::string>& unlocked,
                                    std::string& codeUse, void (*saveList)(), void (*saveUse)(), Label* textCoin) {
    if (!Contains(unlocked, code)) {
        // The price is read back from the label, as the player saw it.
        const int price = Modules::IntParseFast(textValue != nullptr ? textValue->text : std::string());
        // Having exactly the price is enough. The test stands before the first change, so a
        // refusal needs no undoing.
        if (Modules::totalCoin < price) return false;
        Modules::totalCoin -= price;
        SavedProgress::SaveCoin();
        if (textCoin != nullptr) textCoin->text = std::to_string(Modules::totalCoin);
        // The save function takes no arguments, so the list must hold the new code before it is
        // called; the same goes for codeUse and saveUse below.
        unlocked.push_back(code);
        saveList();
    }
    if (textValue != nullptr) textValue->text = AllLanguages::Text("heroSelected");
    codeUse = code;
    saveUse();
    return true;
}

void PageConstructHero::ShowMessageErrorHero(const std::string& textError) {
    showErrorHero = true;
    if (textValueHero != nullptr) {
        textValueHero->text = textError;
        textValueHero->color = colorError;
    }
    // The flag set above makes the coin button return early, so presses during the message do not
    // queue further resets.
    Invoke("ResetValueOriginHero", kErrorSeconds);
}

void PageConstructHero::ShowMessageErrorSkis(const std::string& textError) {
    showErrorSkis = true;
    if (textValueSkis != nullptr) {
        textValueSkis->text = textError;
        textValueSkis->color = colorError;
    }
    Invoke("ResetValueOriginSkis", kErrorSeconds);
}

// Runs from the delayed call or from OnDisable. Clearing the flag makes the coin button work
// again, and it is cleared even when there is no label.
void PageConstructHero::ResetValueOriginHero() {
    if (textValueHero != nullptr) {
        textValueHero->text = valueOriginButBuyHero;
        textValueHero->color = colorOriginButBuyHero;
    }
    showErrorHero = false;
}

void PageConstructHero::ResetValueOriginSkis() {
    if (textValueSkis != nullptr) {
        textValueSkis->text = valueOriginButBuySkis;
        textValueSkis->color = colorOriginButBuySkis;
    }
    showErrorSkis = false;
}

// An empty name stands for a character without a clip.
void PageConstructHero::PlayAudioHero(const std::string& audioPlay) {
    if (!audioPlay.empty()) Modules::PlayAudioClipFree(audioPlay, false);
}

// Covers the fixed captions only. Notes and buy labels take the current language the next time
// LoadHeroChoose or LoadSkisChoose runs.
void PageConstructHero::ChangeAllLanguage() {
    const std::string& fontA = AllLanguages::FontA();
    for (Label* label : {textCharactersA, textCharactersB}) SetText(label, AllLanguages::Text("heroCharacters"), fontA);
    for (Label* label : {textHoverboardA, textHoverboardB}) SetText(label, AllLanguages::Text("heroHoverboard"), fontA);
    SetText(textPlay, AllLanguages::Text("menuPlay"), fontA);
    SetText(textGoHome, AllLanguages::Text("playGoHome"), fontA);
    SetText(textRank, AllLanguages::Text("heroRank"), fontA);
}

// The preview turns on its stage by the real frame time, so a paused game does not stop it.
void PageConstructHero::Update() {
    // At the default 24 degrees per second a full turn takes 15 seconds, whatever the frame rate.
    if (heroChooseShow != nullptr) heroChooseShow->transform().Rotate({0, speedTurnShow * Time::unscaledDeltaTime, 0});
    if (Input::GetBackKeyDown()) ButtonGoHomeClick();
}

// Deactivating the page cancels its pending calls, so a message on a buy label must not stay; the rows
// and their pictures are made again at the next opening.
void PageConstructHero::OnDisable() {
    // The label must get its normal colour back before the next CallStart, which reads that colour
    // as the one to restore; otherwise the error colour would become the normal one.
    if (showErrorHero) ResetValueOriginHero();
    if (showErrorSkis) ResetValueOriginSkis();
    CancelInvoke();
    ClearLists();
}

// Play and home leave by the same call and differ only in the flag they pass.
void PageConstructHero::ButtonPlayClick() { PageSwitch::ReturnToMainPage(Modules::containHeroConstruct, true); }

void PageConstructHero::ButtonGoHomeClick() { PageSwitch::ReturnToMainPage(Modules::containHeroConstruct, false); }

void PageConstructHero::ButtonRankClick() {
    Modules::PlayAudioClipFree("audioButton", false);
    // The pages are switched before CallStart is sent, so the ranking page is started only after
    // the change.
    PageSwitch::Switch(Modules::containAchievement, Modules::containHeroConstruct);
    PageSwitch::Call(Modules::containAchievement, "MainCamera", "CallStart");
}

}  // namespace qv
