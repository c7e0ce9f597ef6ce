/*
 * Looks up the page on the main camera anew for each request and forwards it, so no pointer is
 * kept that could outlive a scene change; a null result drops the request silently.
 */
#include "frontend/pages/PageMainGameService.h"

#include "frontend/pages/PageMainGame.h"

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

}  // namespace qv
