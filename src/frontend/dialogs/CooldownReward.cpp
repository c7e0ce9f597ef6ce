/*
 * Runs a dialog whose free reward unlocks once a cooldown has passed since a stored time.
 * ShowMessageBox fills the texts and starts a once-a-second UpdateTime, which works out the bar
 * and allowClick from the clock instead of counting ticks, so the cooldown also advances while the
 * dialog is closed. ButtonViewAdsClick restarts the cooldown and leaves the reward's name in
 * Modules::itemBonusViewAds, and CallReward pays later, when the video reports success.
 */
#include "frontend/dialogs/CooldownReward.h"

#include <algorithm>
#include <string>

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/dialogs/RewardSettings.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Clock.h"
#include "platform/object/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
constexpr float kUpdateSeconds = 1.0f;

}  // namespace

void CooldownReward::VisitFields(FieldVisitor& v) {
    v("secondsCooldown", secondsCooldown);
    v("runProgress", runProgress);
    v("textNumMenu", textNumMenu);
    v("messageBox", messageBox);
    v("allowClick", allowClick);
    v("textTitle", textTitle);
    v("textInfo", textInfo);
    v("textStatus", textStatus);
}

OperationTable CooldownReward::DeclareOperations() {
    return OperationTable::Of<CooldownReward>({
        {"ShowMessageBox", &CooldownReward::ShowMessageBox},
        {"UpdateTime", &CooldownReward::UpdateTime},
        {"ButtonCloseClick", &CooldownReward::ButtonCloseClick},
        {"ButtonViewAdsClick", &CooldownReward::ButtonViewAdsClick},
    });
}

// The duration is looked up by the stored time's name and replaces whatever the field held before.
void CooldownReward::Awake() { secondsCooldown = RewardSettings::Get().CooldownOf(reward_.storedTime); }

void CooldownReward::ShowMessageBox() {
    AllLanguages::Show(textTitle, reward_.titleKey, AllLanguages::FontA());
    AllLanguages::Show(textInfo, reward_.infoKey, AllLanguages::FontB());
    ShowStatus(runProgress != nullptr && runProgress->fillAmount >= 1);
    UpdateTime();
    // Cancelled before it is scheduled again, so that a reopened dialog keeps a single repeating
    // update.
    CancelInvoke("UpdateTime");
    InvokeRepeating("UpdateTime", kUpdateSeconds, kUpdateSeconds);
}

void CooldownReward::ShowStatus(bool ready) {
    AllLanguages::Show(textStatus, ready ? "menuClickView" : "menuPleaseWait", AllLanguages::FontA());
}

void CooldownReward::UpdateTime() {
    const long long elapsed = SavedProgress::LoadOldDateTime(reward_.storedTime).SecondsUntil(Clock::Now());
    // Zero is normal just after a view was started; only a stored time later than now counts as a
    // clock set back.
    if (elapsed < 0) {
        ClearAfterClockSetBack();
        return;
    }
    // With a cooldown of 15, 6 elapsed seconds give 0.4 and the button stays locked, while 30 give
    // 2.0, which unlocks it with the bar capped at 1. The lower bound of 1 keeps a cooldown of
    // zero from dividing by zero.
    const float progress = static_cast<float>(elapsed) / static_cast<float>(std::max(secondsCooldown, 1));
    allowClick = progress >= 1;
    ShowStatus(allowClick);
    if (runProgress != nullptr) runProgress->fillAmount = std::min(progress, 1.0f);
}

// A clock set back before the last paid view would hand out rewards again; the reward's balance pays for it.
void CooldownReward::ClearAfterClockSetBack() {
    *reward_.balance = 0;
    reward_.save();
    if (textNumMenu != nullptr) textNumMenu->text = "0";
    // Now becomes the stored time; otherwise elapsed would stay negative and the next update would
    // clear the balance again.
    SavedProgress::SaveNewDateTime(reward_.storedTime);
    Prefs::Flush();
    allowClick = false;
    ShowStatus(false);
    if (runProgress != nullptr) runProgress->fillAmount = 0;
    CancelInvoke("UpdateTime");
    DialogBox::Close(messageBox);
}

void CooldownReward::ButtonCloseClick() {
    DialogBox::PlayButtonSound();
    CancelInvoke("UpdateTime");
    DialogBox::Close(messageBox);
}

void CooldownReward::ButtonViewAdsClick() {
    DialogBox::PlayButtonSound();
    if (!allowClick) return;
    // Closed at once, so a second press in the same frame cannot start a second paid view.
    allowClick = false;
    // The wait restarts at the press and not at the end of the video, so a view that is broken off
    // uses it up too.
    SavedProgress::SaveNewDateTime(reward_.storedTime);
    Prefs::Flush();
    Modules::itemBonusViewAds = std::string(reward_.viewAds);
    UpdateTime();
}

void CooldownReward::CallReward(bool obj) {
    if (!obj) return;
    Modules::RewardKeysSkis();
    Prefs::Flush();
}

}  // namespace qv
