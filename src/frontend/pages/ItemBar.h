#pragma once

#include <string>
#include <string_view>

#include "platform/loop/Behaviour.h"

namespace qv {

// The main page's in-run item bar under the hub's containButtonBuy: one button per consumable the player
// owns and may fire (head start, score booster), made from the template panelShowBuyItems.
class ItemBar final : public Behaviour {
    QV_COMPONENT(ItemBar)

public:
    // Where the second button sits above the first.
    static constexpr float kButtonSpacing = 120;

    GameObject* panelShowBuyItems = nullptr;

    void VisitFields(FieldVisitor& v) override { v("panelShowBuyItems", panelShowBuyItems); }
    static OperationTable DeclareOperations();

    // The buttons of a run's start; the head-start button starts locked.
    void CreateButtonItemBuys();
    void ReCreateButtonItemBuys();
    GameObject* CallButtonItemBuy(float pointX, float pointY, const std::string& iconButton, int totalTime,
                                  std::string_view codeItem);
};

}  // namespace qv
