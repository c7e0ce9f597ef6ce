#pragma once

#include "core/Modules.h"
#include "support/TestServices.h"

namespace qv::testing {

// Puts the hub fields the run and track tests touch back to their initial values, drops every scene
// reference (the objects die with each test's engine) and puts fresh game services in place.
class HubState {
public:
    static void Restore() {
        ClearReferences();
        InstallTestServices();
        Modules::ResetGame();
        Modules::gameGuide = "NO";
        Modules::maxSpeedGame = 1.5f;
        Modules::timeShowChest = 1.5f;
        Modules::runAffterDownBonus = false;
        Modules::totalKey = 10;
        Modules::totalCoin = 0;
        Modules::totalScore = 100;
        Modules::totalScoreNow = 0;
        Modules::timeShowInterstitial = 2;
        Modules::runTimeShowInterstitial = 0;
        Modules::nextPageOpenBox = "ShowAchievement";
        Modules::bonusFirst = 0;
        Modules::listSkisUnlock = {"001"};
        Modules::indexTypeTerrain = 0;
        Modules::indexRunTerrain = 0;
        Modules::pointRunTerrain = 0;
        Modules::pointHeroTerrain = 0;
        Modules::listCodeTerrain.clear();
        Modules::reducedEffect = 0;
        Modules::fbAvatarEnemy.clear();
        Modules::fbNameEnemy.clear();
        Modules::fbHighScore.clear();
        Modules::iconAvatarNull.clear();
    }

private:
    static void ClearReferences() {
        Modules::textCoinPlay = nullptr;
        Modules::textScorePlay = nullptr;
        Modules::textXPointPlay = nullptr;
        Modules::textHighScore = nullptr;
        Modules::panelEffectAddPoint = nullptr;
        Modules::panelHighScoreNow = nullptr;
        Modules::panelViewEnemy = nullptr;
        Modules::panelGameGuide = nullptr;
        Modules::panelMissions = nullptr;
        Modules::panelChallenge = nullptr;
        Modules::panelBonus = nullptr;
        Modules::panelCrackGlass = nullptr;
        Modules::panelBGEffectBonus = nullptr;
        Modules::panelTextEffectBonus = nullptr;
        Modules::panelTextEffectWinLose = nullptr;
        Modules::panelFakeCity = nullptr;
        Modules::containMesItems = nullptr;
        Modules::containButtonBuy = nullptr;
        Modules::containEffectAddPoint = nullptr;
        Modules::parentResultOnline = nullptr;
        Modules::mesSaveMeBox = nullptr;
        Modules::mesNotEnoughKey = nullptr;
        Modules::bonusFirstBox = nullptr;
        Modules::resultOnlineBox = nullptr;
        Modules::itemShoeLeft = nullptr;
        Modules::itemShoeRight = nullptr;
        Modules::itemMagnet = nullptr;
        Modules::itemRocket = nullptr;
        Modules::itemCable = nullptr;
        Modules::parReborn = nullptr;
        Modules::parSkisCollider = nullptr;
        Modules::parSpeedFly = nullptr;
        Modules::containMainGame = nullptr;
        Modules::containHeroConstruct = nullptr;
        Modules::containAchievement = nullptr;
        Modules::containShopItem = nullptr;
        Modules::containHighScore = nullptr;
        Modules::containOpenBox = nullptr;
        Modules::mainCharacter = nullptr;
        Modules::listResources = nullptr;
        Modules::poolTerrains = nullptr;
        Modules::poolOthers = nullptr;
        Modules::listHeroUse.clear();
        Modules::listSkisUse.clear();
    }
};

}  // namespace qv::testing
