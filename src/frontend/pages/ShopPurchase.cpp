/*
 * Reads the price of a tap from the row's label and, as a separate step, takes a price off the
 * hub's coins, saves and redraws them. PayCoins subtracts without looking at the balance.
 */
#include "frontend/pages/ShopPurchase.h"

#include <string>

#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/pages/ShopCatalog.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/loop/Time.h"
#include "platform/ui/Label.h"

namespace qv {

std::optional<int> ShopPurchase::Press(Label* textCost, Label* textNote) {
    if (Time::frameCount == lastClickFrame_) return std::nullopt;
    // Recorded before the null checks, so even a refused press uses up this frame.
    lastClickFrame_ = Time::frameCount;
    if (textNote == nullptr || textCost == nullptr || ShopCatalog::Shared() == nullptr) return std::nullopt;
    textNote->font = AllLanguages::FontB();
    Modules::PlayAudioClipFree("audioButton", false);
    return Modules::IntParseFast(textCost->text);
}

void ShopPurchase::PayCoins(int price, Label* textCoin) {
    Modules::totalCoin -= price;
    SavedProgress::SaveCoin();
    if (textCoin != nullptr) textCoin->text = std::to_string(Modules::totalCoin);
}

}  // namespace qv
