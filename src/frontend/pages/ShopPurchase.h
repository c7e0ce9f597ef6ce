#pragma once

#include <optional>

namespace qv {

class Label;

// What every buy button of the shop does alike: one payment per tap (a second press in the same frame is
// ignored), the price read from the row's label, the coins paid, saved and shown.
class ShopPurchase {
public:
    // The price of this press, or nothing for the frame's second press, a row without its labels, or no
    // catalog (its price label would hold no price and sell for nothing). A press that counts plays the
    // button's sound and sets the note in the body font.
    std::optional<int> Press(Label* textCost, Label* textNote);
    static void PayCoins(int price, Label* textCoin);

private:
    long lastClickFrame_ = -1;
};

}  // namespace qv
