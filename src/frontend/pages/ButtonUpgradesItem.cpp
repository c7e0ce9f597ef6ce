/*
 * Sells the next level of an upgrade. ButtonClick gets the price from ShopPurchase, checks coins
 * and level, and either lets BuyLevel pay, save and reload the row or lets ShowError put the
 * reason where the progress bar was. ReturnValueTotal swaps the two back after kMessageSeconds.
 */
#include "frontend/pages/ButtonUpgradesItem.h"

#include <string>

#include "core/Modules.h"
#include "frontend/pages/ShopItems.h"
#include "frontend/pages/ShopPurchase.h"
#include "frontend/pages/UpgradesController.h"
#include "frontend/texts/AllLanguages.h"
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
    if (textNote != nullptr) originColorNote = textNote->color;
}

void ButtonUpgradesItem::ButtonClick() {
    const ShopItems::Upgrade* upgrade = ShopItems::UpgradeItem(codeItem);
    // Checked ahead of the press, so an unknown code never starts a purchase.
    if (upgrade == nullptr) return;
    const std::optional<int> price = purchase_.Press(textCost, textNote);
    if (!price) return;
    // Coins are checked before the level, so a row at its top level still reports too few coins
    // when both apply. A balance equal to the price is enough.
    if (Modules::totalCoin < *price) ShowError(AllLanguages::Text("shopNotEnough"));
    else if (*upgrade->level < Modules::maxLevelItem) BuyLevel(*upgrade->level, upgrade->save, *price);
    else ShowError(AllLanguages::Text("shopMaxLevel"));
}

void ButtonUpgradesItem::BuyLevel(int& level, void (*save)(), int price) {
    // level is a reference to the stored value, so it must be raised before save, which takes no
    // argument.
    level += 1;
    ShopPurchase::PayCoins(price, textCoin);
    save();
    RefreshRow();
}

// The row is two levels up from its button.
void ButtonUpgradesItem::RefreshRow() {
    Transform* parent = transform().parent();
    Transform* row = parent != nullptr ? parent->parent() : nullptr;
    // Without a row there is nothing to redraw, but the purchase is already paid and saved.
    if (row == nullptr) return;
    if (auto* controller = row->gameObject().GetComponent<UpgradesController>()) controller->LoadDataNow();
}

void ButtonUpgradesItem::ShowError(std::string_view errorData) {
    if (textNote == nullptr) return;
    // The bar and the note take turns: one is hidden whenever the other is shown.
    if (progressBox != nullptr) progressBox->gameObject().SetActive(false);
    textNote->gameObject().SetActive(true);
    textNote->text = errorData;
    textNote->color = colorError;
    Invoke("ReturnValueTotal", kMessageSeconds);
}

void ButtonUpgradesItem::ReturnValueTotal() {
    // Restored ahead of the label check, so the bar comes back whether or not there is a label.
    if (progressBox != nullptr) progressBox->gameObject().SetActive(true);
    if (textNote == nullptr) return;
    textNote->gameObject().SetActive(false);
    textNote->text.clear();
    textNote->color = originColorNote;
}

}  // namespace qv
