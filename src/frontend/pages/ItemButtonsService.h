#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The item bar's buttons as the hub sees them.
class ItemButtonsService final : public ItemButtons {
public:
    bool IsHeadStartButton(const GameObject& button) override;
    // Rebuilds the buttons through the main page's item bar (on "MainCamera"), when there is one.
    void ReCreateButtonItemBuys() override;
};

}  // namespace qv
