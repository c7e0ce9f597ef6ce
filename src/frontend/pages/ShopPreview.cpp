/*
 * Writes the preview's shop root and balances into Modules, then sends CallStart to the page's
 * MainCamera child. The order matters: whatever the page reads from Modules during CallStart is
 * already the preview's. Without a root, Modules stays untouched.
 */
#include "frontend/pages/ShopPreview.h"

#include "core/Modules.h"
#include "frontend/pages/PageSwitch.h"
#include "platform/device/Log.h"

namespace qv {

void ShopPreview::VisitFields(FieldVisitor& v) {
    v("containShopItem", containShopItem);
    v("totalCoin", totalCoin, FieldRange::AtLeast(0));
    v("totalKey", totalKey, FieldRange::AtLeast(0));
    v("totalScore", totalScore, FieldRange::AtLeast(0));
}

void ShopPreview::Start() {
    if (containShopItem == nullptr) {
        Log::Error("ShopPreview needs its containShopItem");
        return;
    }
    Modules::containShopItem = containShopItem;
    Modules::totalCoin = totalCoin;
    Modules::totalKey = totalKey;
    Modules::totalScore = totalScore;
    PageSwitch::Call(containShopItem, "MainCamera", "CallStart");
}

}  // namespace qv
