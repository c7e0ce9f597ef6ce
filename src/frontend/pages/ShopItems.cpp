/*
 * Ties shop codes to counters, limits, levels and save functions through two constant tables. The
 * tables hold addresses, so reads give the current value and a caller that writes through them
 * must also call save. Consumables and upgrades are numbered separately: code 2 is the hoverboard
 * in one table and the magnet level in the other.
 */
#include "frontend/pages/ShopItems.h"

#include <array>

#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/texts/AllLanguages.h"

namespace qv {

namespace {

struct CountedRow {
    int codeItem;
    ShopItems::Counted item;
};

// The mystery box has no row because it is not kept in a count; TotalText handles it apart.
const std::array<CountedRow, 3> kCounted{{
    {ShopItems::kCodeHoverboard, {&Modules::totalSkis, &Modules::maxHoverboard, &SavedProgress::SaveSkis}},
    {ShopItems::kCodeHeadStart, {&Modules::totalHeadStart, &Modules::maxHeadstart, &SavedProgress::SaveHeadStart}},
    {ShopItems::kCodeScoreBooster,
     {&Modules::totalScoreBooster, &Modules::maxScorebooster, &SavedProgress::SaveScoreBooster}},
}};

// Indexed by upgrade code.
const std::array<ShopItems::Upgrade, 6> kUpgrades{{
    {&Modules::levelUpgradeRocket, &SavedProgress::SaveLevelRocket},
    {&Modules::levelUpgradePower, &SavedProgress::SaveLevelPower},
    {&Modules::levelUpgradeMagnet, &SavedProgress::SaveLevelMagnet},
    {&Modules::levelUpgradeXPoint, &SavedProgress::SaveLevelXPoint},
    {&Modules::levelUpgradeCable, &SavedProgress::SaveLevelCable},
    {&Modules::levelUpgradeSkis, &SavedProgress::SaveLevelSkis},
}};

}  // namespace

const ShopItems::Counted* ShopItems::CountedItem(int codeItem) {
    for (const CountedRow& row : kCounted) {
        if (row.codeItem == codeItem) return &row.item;
    }
    return nullptr;
}

const ShopItems::Upgrade* ShopItems::UpgradeItem(int codeItem) {
    // The position in kUpgrades is the code, so reordering that table would give a row another
    // power-up's level. Codes -1 and 6 both give nullptr.
    if (codeItem < 0 || codeItem >= static_cast<int>(kUpgrades.size())) return nullptr;
    return &kUpgrades[static_cast<std::size_t>(codeItem)];
}

std::string ShopItems::TotalText(int codeItem) {
    if (const Counted* counted = CountedItem(codeItem)) {
        return AllLanguages::Text("shopTotal") + " " + std::to_string(*counted->count);
    }
    if (codeItem == kCodeMysteryBox) return AllLanguages::Text("shopUseRight");
    return {};
}

}  // namespace qv
