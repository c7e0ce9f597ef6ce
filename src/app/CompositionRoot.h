#pragma once

#include "core/GameServices.h"
#include "core/HubSounds.h"
#include "data/SavedProgressService.h"
#include "frontend/dialogs/SaveMeOffer.h"
#include "frontend/hud/BonusRoadBanner.h"
#include "frontend/pages/CountdownPanelsService.h"
#include "frontend/pages/ItemButtonsService.h"
#include "frontend/pages/PageMainGameService.h"
#include "frontend/texts/TableTexts.h"
#include "multiplayer/NetworkRoom.h"
#include "online/DailyTasks.h"
#include "runner/CameraControllerService.h"
#include "runner/EnemyControllerService.h"
#include "runner/HeroBursts.h"
#include "runner/HeroControllerService.h"
#include "runner/HeroPowerUps.h"
#include "track/BarrierAreaClearing.h"
#include "track/BonusRoadTrapProbe.h"
#include "track/TrackPositionOnCamera.h"

namespace qv {

// Where the game is wired: builds the real services once at start-up and hands them to the game through
// Services() while it lives; every other service stays its null object. Afterwards the game is left with
// absent services again.
class CompositionRoot {
public:
    CompositionRoot();
    ~CompositionRoot();
    CompositionRoot(const CompositionRoot&) = delete;
    CompositionRoot& operator=(const CompositionRoot&) = delete;

private:
    HeroControllerService hero_;
    EnemyControllerService chaser_;
    CameraControllerService followCamera_;
    BarrierAreaClearing areaClearing_;
    BonusRoadTrapProbe trapProbe_;
    TableTexts texts_;
    SavedProgressService savedValues_;
    HubSounds sound_;
    DailyTasks runGoals_;
    PageMainGameService mainPage_;
    ItemButtonsService itemButtons_;
    HeroPowerUps powerUps_;
    BonusRoadBanner hudBanner_;
    HeroBursts revivalEffects_;
    TrackPositionOnCamera trackPosition_;
    CountdownPanelsService countdownPanels_;
    SaveMeOffer revivalOffer_;
    NetworkRoom room_;
};

}  // namespace qv
