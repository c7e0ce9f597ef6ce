/*
 * Runs the end of an online race on the opponent's panel. StartView shows the win or lose banner,
 * counts the result and schedules HideEffect, which then closes the play layer, opens the result
 * dialog and has the network manager post the result. What StartView decides is kept in mesWin,
 * stringTitle and bonusCoins until HideEffect reads it. statusRun lets one result through, so
 * ResetView has to run before the next race.
 */
#include "multiplayer/RunEffectViewEnemy.h"

#include <string>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "multiplayer/MessageResultOnline.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/WinMilestones.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "runner/HeroController.h"

namespace qv {

namespace {
std::string WithWins(std::string title, int wins) {
    // Just the first '?' is replaced, so with 10 wins "Win ? races" becomes "Win 10 races"; a
    // title without the mark stays as it is.
    if (const std::size_t mark = title.find('?'); mark != std::string::npos)
        title.replace(mark, 1, std::to_string(wins));
    return title;
}
}  // namespace

void RunEffectViewEnemy::VisitFields(FieldVisitor& v) {
    v("banner", banner);
    v("textMessage", textMessage);
    v("colorWin", colorWin);
    v("colorLose", colorLose);
    v("audioEffect", audioEffect);
    v("avatarEnemy", avatarEnemy);
    v("imageCheck", imageCheck);
    v("imageLoading", imageLoading);
    v("bannerSeconds", bannerSeconds, FieldRange::AtLeast(0));
}

OperationTable RunEffectViewEnemy::DeclareOperations() {
    return OperationTable::Of<RunEffectViewEnemy>({
        {"ResetView", &RunEffectViewEnemy::ResetView},
        {"HideEffect", &RunEffectViewEnemy::HideEffect},
    });
}

// The loading sign stays until the first picture of the opponent's view is there.
void RunEffectViewEnemy::Update() {
    if (imageLoading != nullptr && imageLoading->activeSelf() && imageCheck != nullptr &&
        imageCheck->texture() != nullptr)
        imageLoading->SetActive(false);
}

void RunEffectViewEnemy::ResetView() {
    if (avatarEnemy != nullptr) {
        avatarEnemy->sprite = Modules::iconAvatarNull;
        avatarEnemy->SetTexture(Modules::fbEnemyAvatar);
    }
    // A HideEffect still pending from the last race would otherwise open the result dialog during
    // the new one.
    CancelInvoke("HideEffect");
    SetActiveIfSet(banner, false);
    // Update takes any texture here as the first picture, so an old one left in place would hide
    // the loading sign again.
    if (imageCheck != nullptr) imageCheck->SetTexture(nullptr);
    SetActiveIfSet(imageLoading, true);
    statusRun = false;
}

void RunEffectViewEnemy::StartView(bool gameWin) {
    if (statusRun) return;
    statusRun = true;
    SetActiveIfSet(banner, true);
    if (textMessage != nullptr) {
        textMessage->text = gameWin ? "YOU\nWIN" : "YOU\nLOSE";
        textMessage->color = gameWin ? colorWin : colorLose;
    }
    if (gameWin) {
        ++Modules::winNow;
        mesWin = true;
        // Cleared first because CountWin fills these in only when a milestone is paid.
        stringTitle.clear();
        bonusCoins = 0;
        CountWin();
    } else {
        ++Modules::loseNow;
        mesWin = false;
    }
    if (!audioEffect.empty()) Services().sound->PlaySound(audioEffect);
    Invoke("HideEffect", bannerSeconds);
}

// Counted up to the hundredth win; each counted win is saved, with the milestone it may pay.
void RunEffectViewEnemy::CountWin() {
    if (Modules::totalWin >= WinMilestones::kMaxCountedWins) return;
    // Raised before the lookup, which expects the count with this win in it. Going from 9 to 10
    // wins with bonusWin at 1 pays 5000 coins, moves bonusWin to 2 and puts 10 in the title.
    ++Modules::totalWin;
    if (const auto payment = WinMilestones::For(Modules::totalWin, Modules::bonusWin)) {
        Modules::bonusWin = payment->bonusWinAfter;
        bonusCoins = payment->coins;
        stringTitle = WithWins(Services().texts->Text("playWinXTimes"), payment->wins);
    }
    Services().savedValues->Save(SavedValue::bonusWinFirst);
}

void RunEffectViewEnemy::HideEffect() {
    SetActiveIfSet(banner, false);
    SetActiveIfSet(Modules::panelHighScoreNow, true);
    if (mesWin) {
        if (HeroController* hero = HeroController::Main()) hero->SetStopGame();
        Services().mainPage->HidePlayLayer();
        Modules::ShowMessageWinLose(0, stringTitle, bonusCoins);
    } else {
        Services().mainPage->HidePlayLayer();
        Modules::ShowMessageWinLose(1, "", 0);
    }
    SetActiveIfSet(Modules::parentResultOnline, true);
    SetActiveIfSet(Modules::resultOnlineBox, true);
    if (Modules::resultOnlineBox != nullptr) {
        if (auto* result = Modules::resultOnlineBox->GetComponent<MessageResultOnline>()) result->ShowMessageBox();
    }
    // Stops the live view as well: SendViewEnemyNew neither captures nor exchanges frames while
    // this is false.
    Modules::startViewOnline = false;
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->PostRaceResult();
}

}  // namespace qv
