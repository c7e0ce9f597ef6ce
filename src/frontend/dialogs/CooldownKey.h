/*
 * Binds the cooldown dialog to keys: the constructor only fills in the Reward record, and the
 * behaviour stays in CooldownReward.
 */
#pragma once

#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/dialogs/CooldownReward.h"

namespace qv {

// The free-keys dialog (getKeysBox).
class CooldownKey final : public CooldownReward {
    QV_COMPONENT(CooldownKey)

public:
    CooldownKey()
        : CooldownReward(
              {"GetKey", "Key", &Modules::totalKey, &SavedProgress::SaveKey, "menuGetKeys", "menuNoteKeys"}) {}
};

}  // namespace qv
