#pragma once

#include "core/GameServices.h"
#include "frontend/dialogs/SaveMeOffer.h"
#include "frontend/pages/CountdownPanelsService.h"
#include "frontend/pages/ItemButtonsService.h"
#include "frontend/pages/PageMainGameService.h"
#include "frontend/texts/AllLanguages.h"
#include "frontend/texts/TableTexts.h"
#include "platform/object/Assets.h"
#include "runner/CameraControllerService.h"
#include "runner/EnemyControllerService.h"
#include "runner/HeroBursts.h"
#include "runner/HeroControllerService.h"
#include "runner/HeroPowerUps.h"
#include "track/BarrierAreaClearing.h"
#include "track/BonusRoadTrapProbe.h"
#include "track/TrackPositionOnCamera.h"

namespace qv::testing {

// Puts a fresh object of game services in place for a test. The services the scene's own objects answer
// (the hero's ground, state and power-ups, the chaser, the follow camera, the area clearing of obstacles,
// the trap pieces, the item bar's buttons, the countdown panels, the save-me offer, the bursts around the hero,
// the track's position) and the shipped text table are real, as in the game; every other one is absent, sound
// included, until a test swaps in a fake.
inline GameServices& InstallTestServices() {
    static HeroControllerService hero;
    static HeroPowerUps powerUps;
    static EnemyControllerService chaser;
    static CameraControllerService followCamera;
    static BarrierAreaClearing areaClearing;
    static BonusRoadTrapProbe trapProbe;
    static TableTexts texts;
    static PageMainGameService mainPage;
    static ItemButtonsService itemButtons;
    static HeroBursts heroBursts;
    static CountdownPanelsService countdownPanels;
    static SaveMeOffer revivalOffer;
    static TrackPositionOnCamera trackPosition;
    if (!AllLanguages::IsLoaded()) {
        const std::filesystem::path root = Assets::Root();
        Assets::SetRoot(QV_TEST_ASSETS);
        AllLanguages::Load();
        Assets::SetRoot(root);
    }
    GameServices services;
    services.hero = &hero;
    services.chaser = &chaser;
    services.followCamera = &followCamera;
    services.powerUps = &powerUps;
    services.bonusRoad = &powerUps;
    services.balloon = &powerUps;
    services.heroItems = &powerUps;
    services.areaClearing = &areaClearing;
    services.trapProbe = &trapProbe;
    services.texts = &texts;
    services.mainPage = &mainPage;
    services.itemButtons = &itemButtons;
    services.revivalEffects = &heroBursts;
    services.countdownPanels = &countdownPanels;
    services.revivalOffer = &revivalOffer;
    services.trackPosition = &trackPosition;
    return Services() = services;
}

}  // namespace qv::testing
