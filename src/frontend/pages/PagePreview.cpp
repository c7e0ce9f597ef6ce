/*
 * Hands the page and a state-setting lambda to PreviewOpening::Open, which does the actual
 * opening.
 */
#include "frontend/pages/PagePreview.h"

#include "core/Modules.h"
#include "frontend/pages/PreviewOpening.h"

namespace qv {

void PagePreview::VisitFields(FieldVisitor& v) {
    v("containAchievement", containAchievement);
    v("scorePlayer", scorePlayer);
    v("coinPlayer", coinPlayer);
}

void PagePreview::Start() {
    PreviewOpening::Open(containAchievement, Modules::containAchievement, "PagePreview needs its containAchievement",
                         [this] {
                             // Runs inside Open before the page's CallStart, so the page starts
                             // with these values in Modules instead of those of a real run.
                             Modules::showScorePlay = true;
                             Modules::scorePlayer = scorePlayer;
                             Modules::coinPlayer = coinPlayer;
                             Modules::fbName = "You";
                         });
}

}  // namespace qv
