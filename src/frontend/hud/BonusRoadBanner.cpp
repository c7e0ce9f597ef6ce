/*
 * Puts a result or bonus-road message on the shared banner object and starts its display. The
 * message number picks a colour and two text keys, the first two labels found under the banner
 * receive them, and an animation or a timer then runs. The last number shown is kept in
 * Modules::oldTypeMessage, which decides whether a banner still up may be replaced.
 */
#include "frontend/hud/BonusRoadBanner.h"

#include <vector>

#include "core/Modules.h"
#include "frontend/texts/AllLanguages.h"
#include "online/TimedPanel.h"
#include "platform/anim/Animator.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
// How long a banner without its own animation stays.
constexpr float kShownSeconds = 2.0f;

// The views point at string literals, so they stay valid after LinesOf returns.
struct BannerLines {
    Color color;
    std::string_view top;
    std::string_view bottom;
};

// 0 is green and 1 is red; every other number, negative ones included, gives the orange bonus-road
// lines.
BannerLines LinesOf(int typeMessage) {
    switch (typeMessage) {
        case 0:
            return {{0, 1, 0, 1}, "playWinTop", "playWinDown"};
        case 1:
            return {{1, 0, 0, 1}, "playLoseTop", "playLoseDown"};
        default:
            return {{1, 0.59f, 0, 1}, "playBonus", "playRoad"};
    }
}

void SetLine(Label& label, const BannerLines& lines, std::string_view key) {
    label.text = AllLanguages::Text(key);
    label.font = AllLanguages::FontA();
    label.color = lines.color;
}
}  // namespace

void BonusRoadBanner::ShowMessageBonusRoad(int typeMessage) {
    GameObject* banner = Modules::panelTextEffectBonus;
    if (banner == nullptr) {
        // The static initialiser runs once, so repeated calls without a banner log a single
        // warning.
        static const bool told = (Log::Warning("bonus-road banner: panelTextEffectBonus is not set"), true);
        (void)told;
        return;
    }
    // A win or lose message still on screen is not overwritten, and the new one is dropped rather
    // than queued. A bonus-road message may be replaced at once.
    if (banner->activeInHierarchy() && (Modules::oldTypeMessage == 0 || Modules::oldTypeMessage == 1)) return;
    banner->SetActive(true);
    static std::vector<Label*> labels;  // kept for its capacity: the banner shows in play
    labels.clear();
    banner->GetComponentsInChildren(labels, true);
    const BannerLines lines = LinesOf(typeMessage);
    // With fewer than two labels the texts stay as they were, but the banner still runs.
    if (labels.size() >= 2) {
        SetLine(*labels[0], lines, lines.top);
        SetLine(*labels[1], lines, lines.bottom);
    }
    // The timer is used only when the banner has no Animator.
    if (auto* animator = banner->GetComponent<Animator>()) animator->Play("TextEffectBonusRoadRun");
    else if (auto* timed = banner->GetComponent<TimedPanel>()) timed->ShowForSeconds(kShownSeconds);
    // Recorded only for a message that was shown; the early returns leave the old number in place.
    Modules::oldTypeMessage = typeMessage;
}

}  // namespace qv
