/*
 * Keeps the run's coin count and score multiplier in Modules and shows their changes through
 * labels and pop-ups. Raising the multiplier leaves its label alone; UpdateXPoint redraws it, and
 * of the methods here only EndXPointItem calls that.
 */
#include "core/RunScore.h"

#include <string>

#include "core/Modules.h"
#include "core/SceneWidgets.h"

namespace qv {

void RunScore::CountCoin() {
    Modules::coinPlayer += 1;
    SceneWidgets::SetText(Modules::textCoinPlay, std::to_string(Modules::coinPlayer));
}

void RunScore::AddScoreBooster() {
    Modules::xPointPlayer += 1;
    Modules::ShowPanelEffectAddPoint(1, {0, 0, 0}, Modules::containEffectAddPoint, kPopUpLife);
}

bool RunScore::StartXPointItem() {
    if (Modules::useXPoint) return false;
    Modules::useXPoint = true;
    // The share is fixed at the start: from 3 it is 3, making 6; a booster fired meanwhile makes
    // 7, and EndXPointItem leaves 4.
    Modules::numberXpoint = Modules::xPointPlayer;
    Modules::xPointPlayer += Modules::numberXpoint;
    Modules::ShowPanelEffectAddPoint(Modules::numberXpoint, {0, 0, 0}, Modules::containEffectAddPoint, kPopUpLife);
    return true;
}

void RunScore::EndXPointItem() {
    if (!Modules::useXPoint) return;
    Modules::useXPoint = false;
    Modules::xPointPlayer -= Modules::numberXpoint;
    UpdateXPoint();
}

void RunScore::UpdateXPoint() {
    SceneWidgets::SetText(Modules::textXPointPlay, "x" + std::to_string(Modules::xPointPlayer));
}

}  // namespace qv
