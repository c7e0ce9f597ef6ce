// The hub's payment of a watched rewarded video.
#include <algorithm>

#include "core/Balances.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/loop/Random.h"
#include "platform/math/Mathf.h"

namespace qv {

namespace {
// A whole number from round(range.x) up to, not including, round(range.y).
int DrawCount(Vector2 range) { return Random::Range(Mathf::RoundToInt(range.x), Mathf::RoundToInt(range.y)); }
}  // namespace

void Modules::RewardKeysSkis() {
    if (itemBonusViewAds == "Skis") {
        totalSkis = Balances::Added(totalSkis, DrawCount(numberSkisBonus), maxHoverboard);
        Services().savedValues->Save(SavedValue::skis);
    } else if (itemBonusViewAds == "Key") {
        Balances::Add(totalKey, DrawCount(numberKeyBonus));
        Services().savedValues->Save(SavedValue::key);
    }
}

}  // namespace qv
