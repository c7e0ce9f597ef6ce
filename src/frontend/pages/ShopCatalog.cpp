/*
 * Loads the shop file into a ShopCatalog and checks it before anyone can use it. Parse works in
 * stages (required keys, typed and ranged fields, then the set of sold codes) and stops after the
 * first stage that adds an error, so later stages can rely on earlier ones. Shared runs this once,
 * logs the gathered errors and hands out nullptr instead of a partly valid catalog. Loading leaves
 * Modules untouched until ApplyLimits is called.
 */
#include "frontend/pages/ShopCatalog.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "frontend/pages/ShopItems.h"
#include "platform/device/Log.h"
#include "platform/object/Assets.h"
#include "platform/object/Fields.h"
#include "platform/object/SceneData.h"

namespace qv {

namespace {

// Prices are written into labels and read back digit by digit, so they stay plain positive integers.
constexpr FieldRange kPriceRange = FieldRange::Between(1, 100000000);
// 250 × 2^(L+1) stays exact in a float up to far beyond this.
constexpr FieldRange kLevelRange = FieldRange::Between(1, 30);

// The first and last entries double as the range limits for codeItem, so the codes must stay in
// ascending order and without gaps. A gap would let a code the shop does not sell pass the range
// check.
constexpr std::array<int, 4> kSoldCodes{ShopItems::kCodeHoverboard, ShopItems::kCodeMysteryBox,
                                        ShopItems::kCodeHeadStart, ShopItems::kCodeScoreBooster};

void RequireKeys(const nlohmann::json& data, const std::string& where, std::initializer_list<const char*> keys,
                 std::vector<std::string>& errors) {
    for (const char* key : keys) {
        // Data that is not an object counts as missing every key, and the short circuit keeps
        // contains from deciding that case.
        if (!data.is_object() || !data.contains(key)) errors.push_back(where + ": missing field '" + key + "'");
    }
}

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

const ShopCatalog* ShopCatalog::Shared() {
    // A broken file is kept as nullptr, so it is reported once.
    static const std::unique_ptr<const ShopCatalog> shared = [] {
        auto catalog = std::make_unique<ShopCatalog>();
        const std::string file(kFile);
        nlohmann::json data;
        std::string problem;
        std::vector<std::string> errors;
        if (!Assets::ReadJson(file, data, problem)) errors.push_back(file + ": " + problem);
        else Parse(data, file, *catalog, errors);
        for (const std::string& error : errors) Log::Error(error);
        // One error is enough to drop the catalog. The static keeps that outcome, so later calls
        // neither read the file again nor log again.
        return errors.empty() ? std::move(catalog) : nullptr;
    }();
    return shared.get();
}

bool ShopCatalog::Parse(const nlohmann::json& data, const std::string& file, ShopCatalog& catalog,
                        std::vector<std::string>& errors) {
    // The caller's list may already hold errors, so success means that it has not grown since this
    // point.
    const std::size_t before = errors.size();
    RequireKeys(data, file, {"consumables", "maxHoverboard", "maxHeadstart", "maxScorebooster", "maxLevelItem",
                             "upgradeBasePrice", "maxCost"},
                errors);
    if (errors.size() != before) return false;
    const auto& rows = data["consumables"];
    // Rows are checked one by one to put the index in the message, as in "consumables[1]: missing
    // field 'price'". A value that is not an array skips the loop and goes on to LoadFields.
    for (std::size_t i = 0; rows.is_array() && i < rows.size(); ++i) {
        RequireKeys(rows[i], file + ": consumables[" + std::to_string(i) + "]", {"codeItem", "price"}, errors);
    }
    if (errors.size() != before) return false;
    if (!SceneData::LoadFields([&catalog](FieldVisitor& v) { catalog.VisitFields(v); }, data, file, "shop catalog",
                               {"comment"}, errors)) {
        return false;
    }
    catalog.CheckConsumables(file, errors);
    return errors.size() == before;
}

void ShopCatalog::CheckConsumables(const std::string& file, std::vector<std::string>& errors) const {
    // The range check bounds each code but misses repeats and omissions. Rows with codes 2, 3, 4
    // and 4 give two errors here: 4 listed twice and 5 listed zero times.
    for (const int code : kSoldCodes) {
        const auto listed = std::count_if(consumables.begin(), consumables.end(),
                                          [code](const Consumable& row) { return row.codeItem == code; });
        if (listed != 1) {
            errors.push_back(file + ": consumables: codeItem " + std::to_string(code) + " is listed " +
                             std::to_string(listed) + " times, once expected");
        }
    }
}

std::optional<int> ShopCatalog::Price(int codeItem) const {
    for (const Consumable& row : consumables) {
        // Parse accepts one row per sold code, so in the shared catalog the first match is the
        // only one.
        if (row.codeItem == codeItem) return row.price;
    }
    return std::nullopt;
}

void ShopCatalog::ApplyLimits() const {
    Modules::maxHoverboard = maxHoverboard;
    Modules::maxHeadstart = maxHeadstart;
    Modules::maxScorebooster = maxScorebooster;
    // UpgradesController scales its bar by this copy and not by the catalog's field, so the limits
    // must be applied before the bars load for the two to agree.
    Modules::maxLevelItem = maxLevelItem;
}

}  // namespace qv
