/*
 * Passes requests on to the main page, which is looked up again on each call, so no page pointer
 * is kept here that could outlive a scene.
 */
#include "frontend/pages/PageMainGameService.h"

#include "frontend/pages/PageMainGame.h"
#include "platform/object/GameObject.h"

namespace qv {

void PageMainGameService::StopRecording() {
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ButtonStopRecord();
}

void PageMainGameService::ShowMissionsPanels() {
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ShowMissionsChallenge();
}

void PageMainGameService::SetSwipeOffset(int offset) {
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ApplySensitivityOffset(offset);
}

void PageMainGameService::ShowMenu() {
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ResetGame();
}

// Takes the same ClickPlayGame path as the page itself, with false as its argument.
void PageMainGameService::StartOnlineRun() {
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ClickPlayGame(false);
}

void PageMainGameService::HidePlayLayer() {
    // The page can be there while its play layer is not, so both pointers are checked before the
    // layer is switched off.
    if (PageMainGame* page = PageMainGame::OnMainCamera(); page != nullptr && page->containUIPlay != nullptr)
        page->containUIPlay->SetActive(false);
}

void PageMainGameService::EnablePauseButton() {
    // Enable is sent by name, so renaming the operation on the button's side must be matched here.
    if (PageMainGame* page = PageMainGame::OnMainCamera(); page != nullptr && page->buttonPause != nullptr)
        page->buttonPause->SendMessage("Enable");
}

}  // namespace qv
