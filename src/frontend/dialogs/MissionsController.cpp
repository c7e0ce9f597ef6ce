/*
 * Supplies the mission-specific parts of the shared task dialog: Kind names the texts, data and
 * actions to use, and SetValueContent shows one mission's item, amount and reward.
 */
#include "frontend/dialogs/MissionsController.h"

#include "core/GameServices.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "online/BoardText.h"
#include "online/DailyTasks.h"
#include "online/TaskText.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

void MissionsController::VisitFields(FieldVisitor& v) {
    TaskDialog::VisitFields(v);
    v("iconRequire", iconRequire);
    v("numRequire", numRequire);
}

TaskKind MissionsController::Kind() const {
    // The values are matched to TaskKind by position. Neighbouring texts have the same type, so
    // swapping two would still compile and show the wrong one.
    return {"menuMissions",
            "menuTitleMissions",
            "menuNoteMissions",
            "menuNoMissions",
            "MissionsTazlo",
            6,
            Modules::linkGetMissions,
            Modules::dataMissionsUse,
            Modules::dataMissionsNew,
            Modules::dataMissionsOld,
            Modules::newMissions,
            Modules::autoGetMissions,
            &SavedProgress::SaveDataMissions,
            [] { Services().runGoals->ResetMissions(); }};
}

void MissionsController::SetValueContent(std::string_view data) {
    const auto fields = BoardText::Split(data, ';');
    // Fields 3 and 5 are read directly below, so shorter data leaves the display as it was. For
    // "a;b;c;20;d;500" the label reads "x20" and "500" goes to the reward.
    if (fields.size() < 6) return;
    const auto mission = MissionText::Parse(data);
    // Data that splits but does not parse passes -1 for the icon and the bonus, while the amounts
    // are still shown.
    if (iconRequire != nullptr) iconRequire->sprite = DailyTasks::MissionIconAt(mission ? mission->indexItem : -1);
    if (numRequire != nullptr) numRequire->text = "x" + std::string(fields[3]);
    ShowReward(mission ? mission->indexBonus : -1, fields[5]);
}

}  // namespace qv
