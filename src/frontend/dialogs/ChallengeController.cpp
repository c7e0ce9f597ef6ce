/*
 * Supplies what sets the challenge apart from the other users of TaskDialog. Kind hands the base
 * class a record of text keys, Modules values and callbacks, and SetValueContent turns a task's
 * data text into the word and reward on display.
 */
#include "frontend/dialogs/ChallengeController.h"

#include "core/GameServices.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "online/BoardText.h"
#include "online/TaskText.h"
#include "platform/loop/Random.h"
#include "platform/ui/Label.h"

namespace qv {

void ChallengeController::VisitFields(FieldVisitor& v) {
    // The base class's own fields are visited only through this call.
    TaskDialog::VisitFields(v);
    v("textValueText", textValueText);
}

TaskKind ChallengeController::Kind() const {
    // The entries are positional and must follow the order of TaskKind's fields; swapping two
    // neighbours of the same type would still compile.
    return {"menuChallenge",
            "menuTitleChallenge",
            "menuNoteChallenge",
            "menuNoChallenge",
            "ChallengeTazlo",
            5,
            Modules::linkGetChallenge,
            Modules::dataChallengeUse,
            Modules::dataChallengeNew,
            Modules::dataChallengeOld,
            Modules::newChallenge,
            Modules::autoGetChallenge,
            &SavedProgress::SaveDataChallenge,
            [] { Services().runGoals->ResetChallenge(); }};
}

void ChallengeController::SetValueContent(std::string_view data) {
    const auto challenge = ChallengeText::Parse(data);
    // Data that does not parse leaves the word and the reward showing what they showed before.
    if (!challenge) return;
    if (textValueText != nullptr) textValueText->text = challenge->word;
    // The amount is drawn anew at every reset and every display: the current task shows its own draw.
    const int amount = data == Modules::dataChallengeUse ? Modules::totalBonusChallenge
                                                         : Random::Range(challenge->minBonus, challenge->maxBonus);
    ShowReward(challenge->indexBonus, std::to_string(amount));
}

}  // namespace qv
