#include <algorithm>
#include <string>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "platform/ui/Label.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"

namespace qv {

namespace {
constexpr int kCoinsAtLeast = 100;

int Pay(int kind, int amount) {
    switch (kind) {
        case 0: {
            const int coins = Mathf::RoundToInt(static_cast<float>(std::max(amount, kCoinsAtLeast)) / 100.0f) * 100;
            Modules::totalCoin += coins;
            Services().savedValues->Save(SavedValue::coin);
            return coins;
        }
        case 1:
            Modules::totalKey += amount;
            Services().savedValues->Save(SavedValue::key);
            return amount;
        case 2:
            Modules::totalSkis = std::min(Modules::totalSkis + amount, Modules::maxHoverboard);
            Services().savedValues->Save(SavedValue::skis);
            return amount;
        case 3:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + amount, Modules::maxHeadstart);
            Services().savedValues->Save(SavedValue::headStart);
            return amount;
        default:
            Modules::totalScoreBooster = std::min(Modules::totalScoreBooster + amount, Modules::maxScorebooster);
            Services().savedValues->Save(SavedValue::scoreBooster);
            return amount;
    }
}
}  // namespace

void Modules::BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus) {
    const int paid = Pay(indexBonus, valueBonus);
    if (panelBonus == nullptr) return;
    panelBonus->SetActive(true);
    Transform* shown = panelBonus->transform().childCount() > 1 ? panelBonus->transform().GetChild(1) : nullptr;
    if (shown == nullptr || shown->childCount() < 3) return;
    SceneWidgets::SetText(shown->GetChild(1)->gameObject().GetComponent<Label>(), "x" + std::to_string(paid));
    GameObject& titleText = shown->GetChild(2)->gameObject();
    titleText.SetActive(!title.empty());
    if (!title.empty()) SceneWidgets::SetText(titleText.GetComponent<Label>(), title);
}

}  // namespace qv
