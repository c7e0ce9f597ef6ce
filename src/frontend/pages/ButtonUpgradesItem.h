#pragma once

#include <string_view>

#include "frontend/pages/ShopPurchase.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"

namespace qv {

class Label;
class UiImage;

// The buy button of an upgrade row: pays the row's price for the next level, or shows why not in place of
// the bar for a second.
class ButtonUpgradesItem final : public Behaviour {
    QV_COMPONENT(ButtonUpgradesItem)

public:
    static constexpr float kMessageSeconds = 1.0f;

    int codeItem = 0;
    UiImage* progressBox = nullptr;
    Label* textCost = nullptr;
    Label* textNote = nullptr;
    Label* textCoin = nullptr;
    Color colorError{1, 0, 0, 1};
    Color originColorNote{1, 1, 1, 1};

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Start() override;

    void ButtonClick();
    void ShowError(std::string_view errorData);
    void ReturnValueTotal();

private:
    void BuyLevel(int& level, void (*save)(), int price);
    void RefreshRow();

    ShopPurchase purchase_;
};

}  // namespace qv
