#pragma once

#include <string_view>

#include "frontend/pages/ShopPurchase.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"

namespace qv {

class Label;

// The buy button of a consumable row: pays the price shown on the row and adds the item, or says why not.
// The row's total label shows the message for a second.
class ButtonBuyItem final : public Behaviour {
    QV_COMPONENT(ButtonBuyItem)

public:
    static constexpr float kMessageSeconds = 1.0f;

    int codeItem = 0;
    Label* textCost = nullptr;
    Label* textNote = nullptr;
    Label* textCoin = nullptr;
    Color colorNotCoin{1, 0, 0, 1};
    Color originColorNote{1, 1, 1, 1};

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Awake() override;

    void ButtonClick();
    void ReturnValueTotal();

private:
    void BuyCounted(int price);
    void BuyMysteryBox(int price);
    void ShowMessage(std::string_view key);

    ShopPurchase purchase_;
};

}  // namespace qv
