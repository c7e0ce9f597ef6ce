#pragma once

#include <string>

#include "core/TypeItems.h"
#include "platform/loop/Behaviour.h"

namespace qv {

// One button of the in-run item bar: fires a head start or a score booster the player owns.
class ButtonItemBuy final : public Behaviour {
    QV_COMPONENT(ButtonItemBuy)

public:
    static constexpr std::string_view kHeadStart = "headStart";
    static constexpr std::string_view kScoreBooster = "scoreBooster";

    std::string codeItem;

    void VisitFields(FieldVisitor& v) override { v("codeItem", codeItem); }
    static OperationTable DeclareOperations();

    void ClickButton();
    // Close-animation event: the other buttons drop into the freed place.
    void AddForeDown();
    void RemoveGuide();

private:
    bool HeadStartAllowed();
    // Spends one of the balance, shows the rest and closes the button at 0; false with none left.
    bool Spend(int& balance, void (*save)());
    void FireOnHero(TypeItems item);
};

}  // namespace qv
