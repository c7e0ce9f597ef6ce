#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qv {

class DataFile;
class FieldVisitor;

// The shop's prices and limits, assets/catalog/shop.json: each consumable's price (the shop writes it into the
// row's price label), the most of each consumable one may own, the highest upgrade level and the upgrade
// price rule. Read and checked once; a fault names the file and the field.
class ShopCatalog {
public:
    static constexpr std::string_view kFile = "catalog/shop.json";

    struct Consumable {
        int codeItem = 0;
        int price = 0;
        void VisitFields(FieldVisitor& v);
    };

    std::vector<Consumable> consumables;
    int maxHoverboard = 0;
    int maxHeadstart = 0;
    int maxScorebooster = 0;
    int maxLevelItem = 0;
    int upgradeBasePrice = 0;
    float maxCost = 0;

    void VisitFields(FieldVisitor& v);

    // The catalog of the assets; nullptr (logged once) when the file is missing or broken.
    static const ShopCatalog* Shared();
    // Reads the file again; nullptr (logged) when it is missing or broken.
    static std::unique_ptr<ShopCatalog> Read();
    // Reads a catalog from parsed data of file; false with the faults noted in file.
    static bool Parse(const nlohmann::json& data, ShopCatalog& catalog, DataFile& file);

    // The price of a consumable code; none for a code the shop does not sell.
    std::optional<int> Price(int codeItem) const;
    // Gives the hub the catalog's limits (maxHoverboard, maxHeadstart, maxScorebooster, maxLevelItem).
    void ApplyLimits() const;

private:
    void CheckConsumables(DataFile& file) const;
};

}  // namespace qv
