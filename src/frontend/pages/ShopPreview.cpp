/*
 * Gives the hub the balances set in a preview scene: PreviewOpening::Open receives the page's
 * panel, the hub's slot for it, an error text and a lambda that copies the three totals.
 */
#include "frontend/pages/ShopPreview.h"

#include "core/Modules.h"
#include "frontend/pages/PreviewOpening.h"

namespace qv {

void ShopPreview::VisitFields(FieldVisitor& v) {
    v("containShopItem", containShopItem);
    v("totalCoin", totalCoin, FieldRange::AtLeast(0));
    v("totalKey", totalKey, FieldRange::AtLeast(0));
    v("totalScore", totalScore, FieldRange::AtLeast(0));
}

void ShopPreview::Start() {
    PreviewOpening::Open(containShopItem, Modules::containShopItem, "ShopPreview needs its containShopItem", [this] {
        Modules::totalCoin = totalCoin;
        Modules::totalKey = totalKey;
        Modules::totalScore = totalScore;
    });
}

}  // namespace qv
