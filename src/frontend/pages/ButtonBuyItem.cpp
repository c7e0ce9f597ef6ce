/*
 * Sells a consumable for the price that ShopPurchase reads from a press. ButtonClick sends the
 * mystery box code to BuyMysteryBox, which pays and opens another page, and other codes to
 * BuyCounted, which raises a stored count. A refusal borrows the total label through ShowMessage,
 * and ReturnValueTotal gives it back after kMessageSeconds.
 */
#include "frontend/pages/ButtonBuyItem.h"

#include <string>

#include "core/Modules.h"
#include "frontend/pages/PageSwitch.h"
#include "frontend/pages/ShopCatalog.h"
#include "frontend/pages/ShopItems.h"
#include "frontend/pages/ShopPurchase.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

void ButtonBuyItem::VisitFields(FieldVisitor& v) {
    v("codeItem", codeItem);
    v("textCost", textCost);
    v("textNote", textNote);
    v("textCoin", textCoin);
    v("colorNotCoin", colorNotCoin);
    v("originColorNote", originColorNote);
}

OperationTable ButtonBuyItem::DeclareOperations() {
    return OperationTable::Of<ButtonBuyItem>({
        {"ButtonClick", &ButtonBuyItem::ButtonClick},
        {"ReturnValueTotal", &ButtonBuyItem::ReturnValueTotal},
    });
}

// On waking rather than at the first update: a press in the frame the page opens reads the price label.
void ButtonBuyItem::Awake() {
    // Kept before ShowMessage can recolour the label, as ReturnValueTotal restores this value.
    if (textNote != nullptr) originColorNote = textNote->color;
    const ShopCatalog* catalog = ShopCatalog::Shared();
    if (catalog == nullptr || textCost == nullptr) return;
    // An item without a catalog price keeps the cost text it already has.
    if (const auto price = catalog->Price(codeItem)) textCost->text = std::to_string(*price);
}

void ButtonBuyItem::ButtonClick() {
    const std::optional<int> price = purchase_.Press(textCost, textNote);
    // No price means this press buys nothing.
    if (!price) return;
    if (codeItem == ShopItems::kCodeMysteryBox) BuyMysteryBox(*price);
    else BuyCounted(*price);
}

void ButtonBuyItem::BuyCounted(int price) {
    const ShopItems::Counted* item = ShopItems::CountedItem(codeItem);
    if (item == nullptr) return;
    if (price > Modules::totalCoin) {
        ShowMessage("shopNotEnough");
        return;
    }
    // The limit itself can be reached but not passed: with a limit of 10, a count of 9 becomes 10
    // and a count of 10 is refused.
    if (*item->count >= *item->limit) {
        ShowMessage("shopMaxNumber");
        return;
    }
    *item->count += 1;
    ShopPurchase::PayCoins(price, textCoin);
    item->save();
    textNote->text = ShopItems::TotalText(codeItem);
}

void ButtonBuyItem::BuyMysteryBox(int price) {
    if (price > Modules::totalCoin) {
        ShowMessage("shopNotEnough");
        return;
    }
    // Paying for a box no page can open would take the coins for nothing.
    if (Modules::containOpenBox == nullptr) {
        Log::Error("shop: no mystery box page (containOpenBox) to open a bought box");
        return;
    }
    ShopPurchase::PayCoins(price, textCoin);
    // Set before the switch, so it is in place when the box page opens and gets CallStart.
    Modules::nextPageOpenBox = "ShopItems";
    PageSwitch::Switch(Modules::containOpenBox, Modules::containShopItem);
    PageSwitch::Call(Modules::containOpenBox, "MainCamera", "CallStart");
}

void ButtonBuyItem::ShowMessage(std::string_view key) {
    textNote->text = AllLanguages::Text(key);
    textNote->color = colorNotCoin;
    Invoke("ReturnValueTotal", kMessageSeconds);
}

void ButtonBuyItem::ReturnValueTotal() {
    if (textNote == nullptr) return;
    // The total is built anew rather than put back from a copy, so it includes an item bought
    // while the message was up.
    textNote->text = ShopItems::TotalText(codeItem);
    textNote->color = originColorNote;
}

}  // namespace qv
