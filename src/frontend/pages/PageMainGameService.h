#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The main page as the rest of the game reaches it: the page on the active scene's main camera. In a
// scene without one (the track demo) each request is skipped.
class PageMainGameService final : public MainPage {
public:
    void StopRecording() override;
    void ShowMissionsPanels() override;
    void SetSwipeOffset(int offset) override;
    void ShowMenu() override;
    void StartOnlineRun() override;
    void HidePlayLayer() override;
    void EnablePauseButton() override;
};

}  // namespace qv
