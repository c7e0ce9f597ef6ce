/*
 * Shows the price and level of one power-up upgrade. LoadDataNow reads the level through ShopItems
 * and the base price from ShopCatalog, then fills the label and the bar. Awake takes the price cap
 * from the catalog beforehand because the price depends on it. After a level changes, LoadDataNow
 * has to run again for the display to follow.
 */
#include "frontend/pages/UpgradesController.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/Modules.h"
#include "frontend/pages/ShopCatalog.h"
#include "frontend/pages/ShopItems.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

void UpgradesController::VisitFields(FieldVisitor& v) {
    v("codeItem", codeItem);
    v("progressBox", progressBox);
    v("textCost", textCost);
    v("textNote", textNote);
    v("maxCost", maxCost, FieldRange::Positive());
}

OperationTable UpgradesController::DeclareOperations() {
    return OperationTable::Of<UpgradesController>({{"LoadDataNow", &UpgradesController::LoadDataNow}});
}

// On waking rather than at the first update: a press in the frame the tab opens reads the price label.
void UpgradesController::Awake() {
    if (const ShopCatalog* catalog = ShopCatalog::Shared()) maxCost = catalog->maxCost;
    LoadDataNow();
    if (textNote != nullptr) textNote->gameObject().SetActive(false);
}

void UpgradesController::LoadDataNow() {
    const ShopItems::Upgrade* upgrade = ShopItems::UpgradeItem(codeItem);
    const ShopCatalog* catalog = ShopCatalog::Shared();
    // An unknown code or a missing catalog leaves the label and bar as they were.
    if (upgrade == nullptr || catalog == nullptr) return;
    const int level = *upgrade->level;
    if (textCost != nullptr) textCost->text = PriceText(Price(level, catalog->upgradeBasePrice, maxCost));
    // The limit is a divisor, so the bar waits until it is set. Level 3 of 6 fills half.
    if (progressBox != nullptr && Modules::maxLevelItem > 0) {
        progressBox->fillAmount = static_cast<float>(level) / static_cast<float>(Modules::maxLevelItem);
    }
}

float UpgradesController::Price(int level, int basePrice, float maxCost) {
    // The price doubles with each level up to the cap: a base of 250 gives 500 at level 0, 1000 at
    // level 1 and 4000 at level 3.
    return std::min(static_cast<float>(basePrice) * std::exp2(static_cast<float>(level + 1)), maxCost);
}

std::string UpgradesController::PriceText(float price) {
    std::array<char, 64> digits{};
    // Fixed format avoids an exponent, and to_chars ignores the locale, so 1000 becomes "1000"
    // without separators and can be read back digit by digit.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), price, std::chars_format::fixed);
    return std::string(digits.data(), written.ptr);
}

}  // namespace qv
