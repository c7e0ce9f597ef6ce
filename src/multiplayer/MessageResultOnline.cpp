/*
 * Ends an online race on the button press: the run's score and coins go into the saved totals, the
 * result panels are hidden and the main menu returns.
 */
#include "multiplayer/MessageResultOnline.h"

#include "core/DialogBox.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

void MessageResultOnline::VisitFields(FieldVisitor& v) { v("textButton", textButton); }

OperationTable MessageResultOnline::DeclareOperations() {
    return OperationTable::Of<MessageResultOnline>({
        {"ShowMessageBox", &MessageResultOnline::ShowMessageBox},
        {"UpdateLanguages", &MessageResultOnline::UpdateLanguages},
        {"ButtonOkayClick", &MessageResultOnline::ButtonOkayClick},
    });
}

void MessageResultOnline::ShowMessageBox() { SceneWidgets::ShowText(textButton, "playBonusButton"); }

void MessageResultOnline::ButtonOkayClick() {
    DialogBox::PlayButtonSound();
    Modules::CheckShowAds();
    Modules::UpdateIndexRunTerrain();
    // totalScore holds the best single run, not a sum: with 500 stored, a run of 420 changes
    // nothing and a run of 620 replaces and saves it.
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Services().savedValues->Save(SavedValue::score);
    }
    Modules::totalCoin += Modules::coinPlayer;
    Services().savedValues->Save(SavedValue::coin);
    gameObject().SetActive(false);
    // Either panel may be null, so each is tested before it is hidden.
    for (GameObject* shown : {Modules::parentResultOnline, Modules::panelTextEffectWinLose}) {
        if (shown != nullptr) shown->SetActive(false);
    }
    Services().mainPage->ShowMenu();
}

}  // namespace qv
