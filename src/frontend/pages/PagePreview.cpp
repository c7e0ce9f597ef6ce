/*
 * Fills in the Modules values a finished run would leave, then starts the results page. The order
 * matters: CallStart must find the values already set. Without containAchievement it logs an error
 * and leaves Modules untouched.
 */
#include "frontend/pages/PagePreview.h"

#include "core/Modules.h"
#include "frontend/pages/PageSwitch.h"
#include "platform/device/Log.h"

namespace qv {

void PagePreview::VisitFields(FieldVisitor& v) {
    v("containAchievement", containAchievement);
    v("scorePlayer", scorePlayer);
    v("coinPlayer", coinPlayer);
}

void PagePreview::Start() {
    if (containAchievement == nullptr) {
        Log::Error("PagePreview needs its containAchievement");
        return;
    }
    Modules::containAchievement = containAchievement;
    Modules::showScorePlay = true;
    Modules::scorePlayer = scorePlayer;
    Modules::coinPlayer = coinPlayer;
    Modules::fbName = "You";
    PageSwitch::Call(containAchievement, "MainCamera", "CallStart");
}

}  // namespace qv
