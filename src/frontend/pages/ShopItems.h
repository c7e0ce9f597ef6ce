#pragma once

#include <string>

namespace qv {

// What each shop code stands for: a consumable's count, its limit and how it is saved; an upgrade's level
// and how it is saved. Codes shared by the rows and their buy buttons.
class ShopItems {
public:
    static constexpr int kCodeHoverboard = 2;
    static constexpr int kCodeMysteryBox = 3;
    static constexpr int kCodeHeadStart = 4;
    static constexpr int kCodeScoreBooster = 5;

    struct Counted {
        int* count;
        const int* limit;
        void (*save)();
    };
    struct Upgrade {
        int* level;
        void (*save)();
    };

    // A consumable kept in a count (hoverboard, head start, score booster); nullptr for any other code.
    static const Counted* CountedItem(int codeItem);
    // One of the six power-up upgrades (codes 0 to 5); nullptr for any other code.
    static const Upgrade* UpgradeItem(int codeItem);
    // "Total: N" for a counted item, the use-at-once note for the mystery box, empty for any other code.
    static std::string TotalText(int codeItem);
};

}  // namespace qv
