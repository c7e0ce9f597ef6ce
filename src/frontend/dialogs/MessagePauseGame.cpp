/*
 * Freezes the game behind a dialog with two ways out. ShowMessageBox sets Time::timeScale to 0 and
 * notes the frame in which it did so. ButtonCloseClick, reached from the button or the back key,
 * hands over to a MessageTimeCount countdown and leaves the time scale alone. ButtonHomeClick
 * restores the time scale at once, stores the run's results and opens the menu. Both exits return
 * early when the dialog's object is inactive.
 */
#include "frontend/dialogs/MessagePauseGame.h"

#include "core/Balances.h"
#include "core/DialogBox.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/dialogs/MessageTimeCount.h"
#include "frontend/texts/AllLanguages.h"
#include "online/Recorder.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace qv {

void MessagePauseGame::VisitFields(FieldVisitor& v) {
    v("countTimeResume", countTimeResume);
    v("effectCount", effectCount);
    v("butShareVideo", butShareVideo);
    v("textSetting", textSetting);
    v("textGoHome", textGoHome);
    v("textButUpVideo", textButUpVideo);
}

OperationTable MessagePauseGame::DeclareOperations() {
    return OperationTable::Of<MessagePauseGame>({
        {"ShowMessageBox", &MessagePauseGame::ShowMessageBox},
        {"UpdateLanguages", &MessagePauseGame::UpdateLanguages},
        {"ButtonCloseClick", &MessagePauseGame::ButtonCloseClick},
        {"ButtonHomeClick", &MessagePauseGame::ButtonHomeClick},
    });
}

void MessagePauseGame::Update() {
    // The press that opened the dialog was the page's: a dialog that has run before is updated in that same
    // frame and would close again at once.
    if (Time::frameCount != shownFrame_ && Input::GetBackKeyDown()) ButtonCloseClick();
}

void MessagePauseGame::ShowMessageBox() {
    Recorder::SetStatusButShareVideo(butShareVideo);
    UpdateLanguages();
    shownFrame_ = Time::frameCount;
    Time::timeScale = 0;
}

void MessagePauseGame::UpdateLanguages() {
    AllLanguages::Show(textSetting, "playSetting");
    AllLanguages::Show(textGoHome, "playGoHome");
    AllLanguages::Show(textButUpVideo, "menuUpVideo");
}

void MessagePauseGame::ButtonCloseClick() {
    // Closing a dialog that is already hidden would start the countdown anew.
    if (!gameObject().activeSelf()) return;
    DialogBox::Close(&gameObject());
    if (countTimeResume != nullptr) {
        // The time scale is still 0 at this point, so the countdown starts while game time stands
        // still.
        countTimeResume->SetActive(true);
        if (auto* count = countTimeResume->GetComponent<MessageTimeCount>()) {
            // Assigned before StartCount, so that the effect is in place when the count begins.
            count->effectTimeShow = effectCount;
            count->StartCount();
        }
    }
    DialogBox::PlayButtonSound();
}

void MessagePauseGame::ButtonHomeClick() {
    // A second press in the same frame finds the dialog already hidden and banks nothing twice.
    if (!gameObject().activeSelf()) return;
    Modules::CheckShowAds();
    // No countdown follows on this path, so time has to be released here; otherwise the menu would
    // open with game time still at 0.
    Time::timeScale = 1;
    Modules::UpdateIndexRunTerrain();
    // The best score is only ever raised here: with a best of 500, a run of 420 or of exactly 500
    // writes nothing, and a run of 650 replaces it. The coins below are added whatever the score.
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        SavedProgress::SaveScore();
    }
    Balances::Add(Modules::totalCoin, Modules::coinPlayer);
    SavedProgress::SaveCoin();
    // One flush covers both the score and the coins, so it has to come after both saves.
    Prefs::Flush();
    gameObject().SetActive(false);
    Modules::autoTapPlay = false;
    Services().mainPage->ShowMenu();
}

}  // namespace qv
