/*
 * Sells the next level of an upgrade for coins. ButtonClick finds the upgrade by codeItem, reads
 * the price from the row's label and either calls BuyLevel or shows an error. A purchase changes
 * and saves the shared level and coins, then has the row reload itself. An error swaps the
 * progress bar for the note label until ReturnValueTotal, called by name after a delay, swaps them
 * back.
 */
#include "frontend/pages/ButtonUpgradesItem.h"

#include <string>

#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/pages/ShopCatalog.h"
#include "frontend/pages/ShopItems.h"
#include "frontend/pages/UpgradesController.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

void ButtonUpgradesItem::VisitFields(FieldVisitor& v) {
    v("codeItem", codeItem);
    v("progressBox", progressBox);
    v("textCost", textCost);
    v("textNote", textNote);
    v("textCoin", textCoin);
    v("colorError", colorError);
    v("originColorNote", originColorNote);
}

OperationTable ButtonUpgradesItem::DeclareOperations() {
    return OperationTable::Of<ButtonUpgradesItem>({
        {"ButtonClick", &ButtonUpgradesItem::ButtonClick},
        {"ReturnValueTotal", &ButtonUpgradesItem::ReturnValueTotal},
    });
}

void ButtonUpgradesItem::Start() {
    // Kept before ShowError can recolour the note, so the original colour can be restored.
    if (textNote != nullptr) originColorNote = textNote->color;
}

void ButtonUpgradesItem::ButtonClick() {
    if (Time::frameCount == lastClickFrame_) return;
    // Noted before the checks, so a refused press also counts as this frame's press.
    lastClickFrame_ = Time::frameCount;
    const ShopItems::Upgrade* upgrade = ShopItems::UpgradeItem(codeItem);
    // Without the catalog the price label holds no price, and reading it would sell for nothing.
    if (upgrade == nullptr || textNote == nullptr || textCost == nullptr || ShopCatalog::Shared() == nullptr) return;
    textNote->font = AllLanguages::FontB();
    Modules::PlayAudioClipFree("audioButton", false);
    const int price = Modules::IntParseFast(textCost->text);
    // Coins are tested before the level, so a player short of coins sees that message even at the
    // top level. A price equal to the balance is accepted. If maxLevelItem were 6, level 5 could
    // still be raised to 6, and the next press would show shopMaxLevel.
    if (Modules::totalCoin < price) ShowError(AllLanguages::Text("shopNotEnough"));
    else if (*upgrade->level < Modules::maxLevelItem) BuyLevel(*upgrade->level, upgrade->save, price);
    else ShowError(AllLanguages::Text("shopMaxLevel"));
}

void ButtonUpgradesItem::BuyLevel(int& level, void (*save)(), int price) {
    // The level is a reference to the stored value, so raising it here is what the later save and
    // the row's reload see.
    level += 1;
    Modules::totalCoin -= price;
    SavedProgress::SaveCoin();
    if (textCoin != nullptr) textCoin->text = std::to_string(Modules::totalCoin);
    save();
    // Last, so the row loads the raised level.
    RefreshRow();
}

// The row is two levels up from its button.
void ButtonUpgradesItem::RefreshRow() {
    Transform* parent = transform().parent();
    Transform* row = parent != nullptr ? parent->parent() : nullptr;
    // A button placed less than two levels deep has no row to reload; the purchase itself stands.
    if (row == nullptr) return;
    if (auto* controller = row->gameObject().GetComponent<UpgradesController>()) controller->LoadDataNow();
}

void ButtonUpgradesItem::ShowError(std::string_view errorData) {
    if (textNote == nullptr) return;
    // The bar and the note take turns, so one is hidden before the other appears.
    if (progressBox != nullptr) progressBox->gameObject().SetActive(false);
    textNote->gameObject().SetActive(true);
    textNote->text = errorData;
    textNote->color = colorError;
    Invoke("ReturnValueTotal", kMessageSeconds);
}

void ButtonUpgradesItem::ReturnValueTotal() {
    // Done before the null check, so the bar comes back even if the note is gone.
    if (progressBox != nullptr) progressBox->gameObject().SetActive(true);
    if (textNote == nullptr) return;
    textNote->gameObject().SetActive(false);
    // Cleared while hidden, leaving no old message behind.
    textNote->text.clear();
    textNote->color = originColorNote;
}

}  // namespace qv
