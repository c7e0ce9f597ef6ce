/*
 * Tracks a mission and a challenge during a run and pays their bonuses. The Reset methods parse
 * the active task text into counters held in Modules; the Count methods advance them, refresh the
 * panel while the task is open and, on the last item or letter, store the text as the old task and
 * call BonusMissionsChallenge. That method adds the reward to the matching stock, saves it and
 * shows the bonus panel. Once a task's text has been emptied it is finished, and further counts
 * pay nothing.
 */
#include "online/DailyTasks.h"

#include <algorithm>
#include <limits>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "data/SavedProgress.h"
#include "online/TaskText.h"
#include "online/TimedPanel.h"
#include "platform/loop/Random.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
constexpr Color kLetterCollected{1, 0.92f, 0.016f, 1};
constexpr Color kLetterNeeded{0, 40 / 255.0f, 70 / 255.0f, 1};

void SetImage(GameObject& parent, std::string_view child, const std::string& sprite) {
    Transform* found = parent.transform().Find(child);
    if (found == nullptr) return;
    if (UiImage* image = found->gameObject().GetComponent<UiImage>()) image->sprite = sprite;
}

GameObject* ChildAt(GameObject& parent, std::size_t index) {
    const auto& children = parent.children();
    return index < children.size() ? children[index].get() : nullptr;
}

void ShowForSeconds(GameObject* panel, float seconds) {
    if (panel == nullptr) return;
    if (auto* timed = panel->GetComponent<TimedPanel>()) timed->ShowForSeconds(seconds);
    else panel->SetActive(true);
}

void HidePanel(GameObject* panel) {
    if (panel != nullptr) panel->SetActive(false);
}

// The amounts come from the service: a hostile one must not wrap a stock round to a negative balance.
void AddLimited(int& stock, int amount, int limit = std::numeric_limits<int>::max()) {
    // Summed in 64 bits, then clamped: 8 plus 5 with a limit of 10 gives 10, and 2147483000 plus
    // 1000 stops at 2147483647. A stock already above the limit is brought down to it.
    const long long sum = static_cast<long long>(stock) + amount;
    stock = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), limit));
}
}  // namespace

void DailyTasks::ResetMissions() {
    const auto mission = MissionText::Parse(Modules::dataMissionsUse);
    // Text that does not parse leaves the counters as they were, the running count included.
    if (!mission) return;
    Modules::indexItemMissions = mission->indexItem;
    Modules::totalItemMissions = mission->totalItem;
    Modules::indexBonusMissions = mission->indexBonus;
    Modules::totalBonusMissions = mission->totalBonus;
    Modules::runItemMissions = 0;
}

void DailyTasks::ResetChallenge() {
    const auto challenge = ChallengeText::Parse(Modules::dataChallengeUse);
    if (!challenge) return;
    Modules::listTextRequire.clear();
    // Emptying the collected letters makes index 0 the next one CountChallengeLetter accepts.
    Modules::listTextColect.clear();
    for (const char letter : challenge->word) Modules::listTextRequire.emplace_back(1, letter);
    Modules::indexBonusChallenge = challenge->indexBonus;
    Modules::totalBonusChallenge = Random::Range(challenge->minBonus, challenge->maxBonus);
}

void DailyTasks::CountMissionItem() {
    ++Modules::runItemMissions;
    // Paid on equality alone: with a total of 5 the fifth item pays, while a sixth finds the
    // counts unequal and the task text empty, and returns.
    if (Modules::runItemMissions != Modules::totalItemMissions) {
        if (Modules::dataMissionsUse.empty()) return;
        UpdateValueMissions();
        if (Modules::panelMissions != nullptr) Modules::panelMissions->SetActive(true);
        return;
    }
    Modules::newMissions = false;
    // The text is saved as the old task before it is cleared, or the old task would be stored
    // empty. The bonus below does not need it, since its index and amount were parsed earlier.
    Modules::dataMissionsOld = Modules::dataMissionsUse;
    SavedProgress::SaveDataMissionsOld();
    Modules::dataMissionsUse.clear();
    SavedProgress::SaveDataMissions();
    HidePanel(Modules::panelMissions);
    BonusMissionsChallenge(Modules::indexBonusMissions, "", Modules::totalBonusMissions);
}

void DailyTasks::CountChallengeLetter(const std::string& valueChallenge, int indexChallenge) {
    // Letters count in word order: with two collected, index 2 is accepted, while a repeat of 0 or
    // 1 or a jump to 3 is ignored.
    if (indexChallenge != static_cast<int>(Modules::listTextColect.size())) return;
    Modules::listTextColect.push_back(valueChallenge);
    if (Modules::listTextColect.size() != Modules::listTextRequire.size()) {
        if (Modules::dataChallengeUse.empty()) return;
        UpdateValueChallenge();
        ShowForSeconds(Modules::panelChallenge, kChallengePanelSeconds);
        return;
    }
    Modules::newChallenge = false;
    Modules::dataChallengeOld = Modules::dataChallengeUse;
    SavedProgress::SaveDataChallengeOld();
    Modules::dataChallengeUse.clear();
    SavedProgress::SaveDataChallenge();
    HidePanel(Modules::panelChallenge);
    BonusMissionsChallenge(Modules::indexBonusChallenge, "", Modules::totalBonusChallenge);
}

void DailyTasks::UpdateValueMissions() {
    GameObject* panel = Modules::panelMissions;
    if (panel == nullptr) return;
    SetImage(*panel, "IconMissions", MissionIconAt(Modules::indexItemMissions));
    // The label sits in a child with the same name as its parent, hence the same name looked up
    // twice. It reads like "3/10".
    if (Transform* outer = panel->transform().Find("TextMissions")) {
        SceneWidgets::SetChildText(
            outer->gameObject(), "TextMissions",
            std::to_string(Modules::runItemMissions) + "/" + std::to_string(Modules::totalItemMissions));
    }
}

void DailyTasks::UpdateValueChallenge() {
    if (Modules::panelChallenge == nullptr) return;
    Transform* contentTransform = Modules::panelChallenge->transform().Find("Content");
    Transform* textTransform = contentTransform != nullptr ? contentTransform->Find("Text") : nullptr;
    if (textTransform == nullptr) return;
    GameObject& content = contentTransform->gameObject();
    GameObject& text = textTransform->gameObject();
    for (const auto& child : content.children()) {
        // Letters from the last refresh go, except the one that serves as the template for the new
        // row.
        if (child.get() != &text) GameObject::Destroy(child.get());
    }
    for (std::size_t i = 0; i < Modules::listTextRequire.size(); ++i) {
        GameObject& letter = i == 0 ? text : Instantiate(text, &content.transform());
        Label* label = letter.GetComponent<Label>();
        if (label == nullptr) continue;
        label->text = Modules::listTextRequire[i];
        // Letters are collected in order, so the size of the collected list tells how many leading
        // letters to colour.
        label->color = i < Modules::listTextColect.size() ? kLetterCollected : kLetterNeeded;
    }
}

int DailyTasks::CoinBonus(int valueBonus) {
    const int atLeast = std::max(valueBonus, kMinCoinBonus);
    const int hundreds = atLeast / 100;
    // Rounds to the nearest hundred by way of a fraction: 260 gives 2.6, then 3, then 300, and 240
    // gives 200, provided kMinCoinBonus is not higher.
    return Mathf::RoundToInt(static_cast<float>(hundreds) + static_cast<float>(atLeast % 100) / 100.0f) * 100;
}

int DailyTasks::BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus) {
    int paid = valueBonus;
    switch (indexBonus) {
        case coins:
            paid = CoinBonus(valueBonus);
            AddLimited(Modules::totalCoin, paid);
            SavedProgress::SaveCoin();
            break;
        case keys:
            AddLimited(Modules::totalKey, paid);
            SavedProgress::SaveKey();
            break;
        case hoverboards:
            // The limit cuts the stock, not paid, so the panel and the return value keep the full
            // amount.
            AddLimited(Modules::totalSkis, paid, Modules::maxHoverboard);
            SavedProgress::SaveSkis();
            break;
        case headStarts:
            AddLimited(Modules::totalHeadStart, paid, Modules::maxHeadstart);
            SavedProgress::SaveHeadStart();
            Services().itemButtons->ReCreateButtonItemBuys();
            break;
        case scoreBoosters:
            AddLimited(Modules::totalScoreBooster, paid, Modules::maxScorebooster);
            SavedProgress::SaveScoreBooster();
            Services().itemButtons->ReCreateButtonItemBuys();
            break;
        default:
            break;
    }
    GameObject* panel = Modules::panelBonus;
    // Panel parts are found by position: the second child holds the content, whose children are
    // icon, amount and title in that order. The reward has been added and saved by now, so an
    // absent panel does not hold it back.
    GameObject* content = panel != nullptr ? ChildAt(*panel, 1) : nullptr;
    if (content == nullptr) return paid;
    ShowForSeconds(panel, kBonusPanelSeconds);
    GameObject* icon = ChildAt(*content, 0);
    GameObject* amount = ChildAt(*content, 1);
    GameObject* titleText = ChildAt(*content, 2);
    if (titleText != nullptr) {
        titleText->SetActive(!title.empty());
        if (auto* label = titleText->GetComponent<Label>(); label != nullptr && !title.empty()) {
            label->text = std::string(title);
            label->font = Services().texts->FontA();
        }
    }
    if (icon != nullptr) {
        if (auto* image = icon->GetComponent<UiImage>()) image->sprite = IconAt(indexBonus);
    }
    if (amount != nullptr) SceneWidgets::SetText(amount->GetComponent<Label>(), "x" + std::to_string(paid));
    return paid;
}

std::string DailyTasks::IconAt(int index) {
    // The index comes from the task text, so one outside the list gives an empty name rather than
    // a read past the end.
    if (index < 0 || static_cast<std::size_t>(index) >= Modules::listIconBonus.size()) return {};
    return Modules::listIconBonus[static_cast<std::size_t>(index)];
}

std::string DailyTasks::MissionIconAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Modules::listMissions.size()) return {};
    return Modules::listMissions[static_cast<std::size_t>(index)].icon;
}

}  // namespace qv
