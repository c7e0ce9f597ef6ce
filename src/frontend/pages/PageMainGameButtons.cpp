// The main page's buttons and menu balances. A button whose page or dialog is not in the scene does
// nothing; the pages and dialogs answer by operation name.
#include <string>

#include "core/DialogBox.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "frontend/dialogs/MessageInviteFB.h"
#include "frontend/dialogs/TaskDialog.h"
#include "frontend/pages/PageMainGame.h"
#include "frontend/texts/AllLanguages.h"
#include "online/Recorder.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {

// Turns taps on the main page into dialogs, pages and recorder calls, and shows changes in the two
// balances. Dialog buttons go through OpenDialog, which leaves the main page active; page buttons
// go through OpenPage, which hides it. The recorder buttons share statusRecord and change it once
// the recorder has accepted a call. A balance change takes two steps: a signed difference appears
// first, then a delayed call writes the new total and removes the difference.
constexpr float kBalanceEffectSeconds = 0.3f;

// Shows a dialog after asking it to fill itself in.
void OpenDialog(GameObject* dialog, std::string_view prepare) {
    if (dialog == nullptr) return;
    DialogBox::PlayButtonSound();
    dialog->SetActive(true);
    // The dialog is already active when the message reaches it; an empty name means the caller has
    // prepared the dialog itself.
    if (!prepare.empty()) dialog->SendMessage(prepare);
    DialogBox::Open(dialog);
}

// A gain needs its plus sign added, while a loss brings its own minus: 5 gives "+5", -3 gives "-3"
// and 0 stays "0".
std::string SignedNumber(int change) { return (change > 0 ? "+" : "") + std::to_string(change); }

}  // namespace

void PageMainGame::OpenPage(GameObject* pageRoot) {
    if (pageRoot == nullptr) return;
    DialogBox::PlayButtonSound();
    if (containMainGame != nullptr) containMainGame->SetActive(false);
    pageRoot->SetActive(true);
    // The page's own camera child gets the start message, after the page is active. A page without
    // a child of that name is still shown, but is sent nothing.
    if (Transform* camera = pageRoot->transform().Find("MainCamera")) camera->gameObject().SendMessage("CallStart");
}

void PageMainGame::ButtonPauseGameClick() {
    // The back key and the pause on leaving the window also come through here, so neither opens
    // the pause dialog while startViewOnline is set.
    if (Modules::startViewOnline) return;
    OpenDialog(mesPauseGame, "ShowMessageBox");
}

void PageMainGame::ButtonSettingClick() { OpenDialog(mesSetting, "StartShowMessage"); }
void PageMainGame::ButtonRankingClick() { OpenPage(containAchievement); }
void PageMainGame::ButtonHeroClick() { OpenPage(containHeroConstruct); }
void PageMainGame::ButtonShopClick() { OpenPage(containShopItem); }
void PageMainGame::ButtonOnlineClick() {
    if (findOpponentsBox != nullptr) {
        OpenDialog(findOpponentsBox, "CallStart");
        return;
    }
    // No online race in this scene: the button says so for a moment instead of doing nothing.
    DialogBox::PlayButtonSound();
    AllLanguages::Show(textButOnline, "menuOnlineSoon");
    // A second tap restarts the wait. Without the cancel, the first tap's pending call would put
    // the normal text back too early.
    CancelInvoke("ReturnTextOnline");
    Invoke("ReturnTextOnline", kMessageSeconds);
}

void PageMainGame::ReturnTextOnline() { AllLanguages::Show(textButOnline, "menuOnline"); }
void PageMainGame::ButtonSkisMenuClick() { OpenDialog(getSkisBox, "ShowMessageBox"); }
void PageMainGame::ButtonKeyMenuClick() { OpenDialog(getKeysBox, "ShowMessageBox"); }

void PageMainGame::ButtonMissionsClick() {
    // The controller sits on the box's parent, not on the box, so it is fetched and its texts are
    // updated before the box is shown. That is why OpenDialog gets no message to send.
    TaskDialog* controller = TaskControllerOf(missionsBox);
    if (controller == nullptr) return;
    controller->UpdateLanguage();
    OpenDialog(missionsBox, "");
}

void PageMainGame::ButtonChallengeClick() {
    TaskDialog* controller = TaskControllerOf(challengeBox);
    if (controller == nullptr) return;
    controller->UpdateLanguage();
    OpenDialog(challengeBox, "");
}

void PageMainGame::ButtonRateClick() { OpenDialog(rateBox, "StartShowMessage"); }
// Once the reward character is unlocked, sharing needs no asking first.
void PageMainGame::ButtonShareFacebook() {
    if (!Modules::CheckReceivedFB()) return OpenDialog(shareFBBox, "StartShowMessage");
    DialogBox::PlayButtonSound();
    Modules::ClickShareFB();
}

// Past the day's invite budget an invitation pays nothing, so it goes out without the offer.
void PageMainGame::ButtonInviteFacebook() {
    if (Modules::coinMaxInvite >= 1) return OpenDialog(inviteFBBox, "StartShowMessage");
    DialogBox::PlayButtonSound();
    MessageInviteFB::SendAppRequest(nullptr);
}

// The recorder's calls answer whether they were passed on; a refused one leaves the controls as they are.
void PageMainGame::ButtonRecord() {
    Recorder* recorder = Recorder::Instance;
    if (recorder == nullptr) return;
    // Status 0 is idle, 1 recording and 2 paused, so repeated taps go 0, 1, 2, 1, 2 until a stop
    // or a share returns it to 0.
    if (statusRecord == 0) {
        if (recorder->StartRecord()) SetRecordStatus(1, colorRecordStart);
    } else if (statusRecord == 1) {
        if (recorder->PauseRecord()) SetRecordStatus(2, colorRecordStop);
    } else if (recorder->ResumeRecord()) {
        SetRecordStatus(1, colorRecordStart);
    }
}

void PageMainGame::ButtonStopRecord() {
    if (Recorder::Instance != nullptr && Recorder::Instance->StopRecord()) SetRecordStatus(0, colorRecordStop);
}

void PageMainGame::ButtonUploadVideo() {
    Recorder* recorder = Recorder::Instance;
    // With no recorder or no finished video there is nothing to share, so the share button is told
    // to disable itself and the status stays.
    if (recorder == nullptr || !recorder->isAvailableVideo) {
        if (butShareVideo != nullptr) butShareVideo->SendMessage("Disable");
        return;
    }
    if (recorder->ShareRecord()) SetRecordStatus(0, colorRecordStop);
}

void PageMainGame::SetRecordStatus(int status, Color icon) {
    statusRecord = status;
    if (imgRecordIcon != nullptr) imgRecordIcon->color = icon;
}

void PageMainGame::ShowRateBox() {
    // The status alone is not enough: it is still menu while another page covers this one, and
    // while the play transition runs after ClickPlayGame has hidden the menu panel.
    const bool menuShown = containMainGame != nullptr && containMainGame->activeInHierarchy() &&
                           containUIMenu != nullptr && containUIMenu->activeInHierarchy();
    if (Modules::statusGame != StatusGame::menu || !menuShown || !CheckNoMessageShow()) return;
    ButtonRateClick();
}

// Compares each total with the value last shown: an old value of 3 and a total of 5 show "+2".
// Storing the new value keeps the next call from showing it again. Outside the menu nothing is
// stored, so the change waits for a later call in the menu.
void PageMainGame::EffectAddSkisKeys() {
    if (Modules::statusGame != StatusGame::menu) return;
    if (Modules::totalSkis != oldValueSkis) {
        ShowBalanceEffect(parentSkis, Modules::totalSkis - oldValueSkis, effectSkis_);
        Invoke("UpdateNewTotalSkis", kBalanceEffectSeconds);
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        ShowBalanceEffect(parentKey, Modules::totalKey - oldValueKeys, effectKeys_);
        Invoke("UpdateNewTotalKey", kBalanceEffectSeconds);
        oldValueKeys = Modules::totalKey;
    }
}

void PageMainGame::ShowBalanceEffect(GameObject* anchor, int change, GameObject*& effect) {
    if (anchor == nullptr || panelEffectAddPoint == nullptr) return;
    // A quick second change replaces the difference still on screen, so the two never overlap on
    // one anchor.
    if (effect != nullptr) GameObject::Destroy(effect);
    effect = &Instantiate(*panelEffectAddPoint, &anchor->transform());
    effect->SetActive(true);
    if (auto* label = effect->GetComponentInChildren<Label>()) label->text = SignedNumber(change);
}

void PageMainGame::UpdateNewTotalSkis() {
    // Reads the total when the delay ends, not when the change was noticed, so changes made in
    // between are included.
    if (textSkis != nullptr) textSkis->text = std::to_string(Modules::totalSkis);
    if (effectSkis_ != nullptr) GameObject::Destroy(effectSkis_);
    // Cleared because ShowBalanceEffect destroys whatever this pointer still holds, and a second
    // pending call may also run after this one.
    effectSkis_ = nullptr;
}

void PageMainGame::UpdateNewTotalKey() {
    if (textKey != nullptr) textKey->text = std::to_string(Modules::totalKey);
    if (effectKeys_ != nullptr) GameObject::Destroy(effectKeys_);
    effectKeys_ = nullptr;
}

void PageMainGame::UpdateKeys() {
    if (textTotalKeySave != nullptr) textTotalKeySave->text = std::to_string(Modules::totalKey);
}

void PageMainGame::UpdateNeedKeys(int total) {
    if (textNeedKeys != nullptr) textNeedKeys->text = AllLanguages::Text("playKeyNeed") + " " + std::to_string(total);
}

}  // namespace qv
