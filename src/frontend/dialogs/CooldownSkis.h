/*
 * This ties the shared cooldown dialog to hoverboards by handing the base class their record name,
 * balance, save function and two text keys.
 */
#pragma once

#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/dialogs/CooldownReward.h"

namespace qv {

// The free-hoverboards dialog (getSkisBox).
class CooldownSkis final : public CooldownReward {
    QV_COMPONENT(CooldownSkis)

public:
    CooldownSkis()
        : CooldownReward({"GetSkis", "Skis", &Modules::totalSkis, &SavedProgress::SaveSkis, "menuGetHoverboard",
                          "menuNoteHoverboard"}) {}
};

}  // namespace qv
