#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The item bar's buttons as the hub sees them.
class ItemButtonsService final : public ItemButtons {
public:
    bool IsHeadStartButton(const GameObject& button) override;
};

}  // namespace qv
