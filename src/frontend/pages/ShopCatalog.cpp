/*
 * Loads the shop's prices and limits from a data file and checks them before use. Shared calls
 * Read once, Read has Parse fill and check a new catalog, and errors gather in the DataFile, whose
 * report decides whether the catalog is kept. Callers therefore get either a checked catalog or
 * nullptr. ApplyLimits copies the limits into Modules, where other pages such as the mystery box
 * read them as caps.
 */
#include "frontend/pages/ShopCatalog.h"

#include <algorithm>
#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/Balances.h"
#include "core/Modules.h"
#include "frontend/pages/ShopItems.h"
#include "platform/object/DataFile.h"
#include "platform/object/Fields.h"

namespace qv {

namespace {

// Prices are written into labels and read back digit by digit, so they stay plain positive integers.
constexpr FieldRange kPriceRange = FieldRange::Between(1, Balances::kMaxPrice);
// 250 × 2^(L+1) stays exact in a float up to far beyond this.
constexpr FieldRange kLevelRange = FieldRange::Between(1, 30);

// Keep the lowest code first and the highest last, since front and back serve as the allowed range
// for codeItem.
constexpr std::array<int, 4> kSoldCodes{ShopItems::kCodeHoverboard, ShopItems::kCodeMysteryBox,
                                        ShopItems::kCodeHeadStart, ShopItems::kCodeScoreBooster};

}  // namespace

void ShopCatalog::Consumable::VisitFields(FieldVisitor& v) {
    v("codeItem", codeItem, FieldRange::Between(kSoldCodes.front(), kSoldCodes.back()));
    v("price", price, kPriceRange);
}

void ShopCatalog::VisitFields(FieldVisitor& v) {
    v("consumables", consumables);
    v("maxHoverboard", maxHoverboard, FieldRange::AtLeast(1));
    v("maxHeadstart", maxHeadstart, FieldRange::AtLeast(1));
    v("maxScorebooster", maxScorebooster, FieldRange::AtLeast(1));
    v("maxLevelItem", maxLevelItem, kLevelRange);
    v("upgradeBasePrice", upgradeBasePrice, kPriceRange);
    v("maxCost", maxCost, kPriceRange);
}

// The file is read on the first call; later changes to it are not picked up while the program
// runs.
const ShopCatalog* ShopCatalog::Shared() {
    // A broken file is kept as nullptr, so it is reported once.
    static const std::unique_ptr<const ShopCatalog> shared = Read();
    return shared.get();
}

std::unique_ptr<ShopCatalog> ShopCatalog::Read() {
    auto catalog = std::make_unique<ShopCatalog>();
    DataFile file(kFile);
    nlohmann::json data;
    if (file.Read(data)) Parse(data, *catalog, file);
    // Parse's own result is not needed here, because the report covers opening, reading and
    // checking alike.
    return file.Report() ? std::move(catalog) : nullptr;
}

bool ShopCatalog::Parse(const nlohmann::json& data, ShopCatalog& catalog, DataFile& file) {
    // Comparing with the count at entry means errors already in the file object are not blamed on
    // this data.
    const std::size_t before = file.errors().size();
    if (!file.Load([&catalog](FieldVisitor& v) { catalog.VisitFields(v); }, data, "shop catalog",
                   {"consumables", "maxHoverboard", "maxHeadstart", "maxScorebooster", "maxLevelItem",
                    "upgradeBasePrice", "maxCost"},
                   {"comment"})) {
        return false;
    }
    // Indexing const JSON requires the key to exist, so this has to stay after the Load check.
    const auto& rows = data["consumables"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Goes through all rows without stopping, so one report names every missing field, with
        // its row as in consumables[2].
        for (const char* key : {"codeItem", "price"}) {
            if (rows[i].contains(key)) continue;
            file.Fail("consumables[" + std::to_string(i) + "]", std::string("missing field '") + key + "'");
        }
    }
    // Counted only when the rows are complete, as a row without its code would also be reported as
    // a wrong count.
    if (file.errors().size() == before) catalog.CheckConsumables(file);
    return file.errors().size() == before;
}

void ShopCatalog::CheckConsumables(DataFile& file) const {
    for (const int code : kSoldCodes) {
        const auto listed = std::count_if(consumables.begin(), consumables.end(),
                                          [code](const Consumable& row) { return row.codeItem == code; });
        // Both 0 and 2 fail: an unlisted item would have no price, and of two rows Price would
        // return the first.
        if (listed != 1) {
            file.Fail("consumables", "codeItem " + std::to_string(code) + " is listed " + std::to_string(listed) +
                                         " times, once expected");
        }
    }
}

// An unlisted code gives nullopt and not 0, so a caller cannot mistake it for a free item.
std::optional<int> ShopCatalog::Price(int codeItem) const {
    for (const Consumable& row : consumables) {
        if (row.codeItem == codeItem) return row.price;
    }
    return std::nullopt;
}

void ShopCatalog::ApplyLimits() const {
    Modules::maxHoverboard = maxHoverboard;
    Modules::maxHeadstart = maxHeadstart;
    Modules::maxScorebooster = maxScorebooster;
    Modules::maxLevelItem = maxLevelItem;
}

}  // namespace qv
