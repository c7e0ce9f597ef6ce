#pragma once

#include "core/Modules.h"
#include "core/ModulesLinks.h"

namespace qv::testing {

// Puts every hub field back to its initial value, which drops every scene reference (the objects die with
// each test's engine), and uninstalls every link. Tests run with the tutorial done unless they ask for it.
class HubState {
public:
    static void Restore() {
        ClearLinks();
        Modules::RestoreAll();
        Modules::gameGuide = "NO";
    }

private:
    static void ClearLinks() {
        ModulesLinks::SaveKey = {};
        ModulesLinks::SaveCoin = {};
        ModulesLinks::SaveScore = {};
        ModulesLinks::SaveListSkisUnlock = {};
        ModulesLinks::SaveBonusWinFirst = {};
        ModulesLinks::SaveIndexTypeTerrain = {};
        ModulesLinks::SaveIndexRunTerrain = {};
        ModulesLinks::SavePointRunTerrain = {};
        ModulesLinks::SavePointHeroTerrain = {};
        ModulesLinks::SaveCodeRunTerrain = {};
        ModulesLinks::ResetMissions = {};
        ModulesLinks::ResetChallenge = {};
        ModulesLinks::ShowMessageBonusRoad = {};
        ModulesLinks::PlayRebornEffect = {};
        ModulesLinks::RestartEnemy = {};
        ModulesLinks::SetStatusHero = {};
        ModulesLinks::ClearRebornObject = {};
        ModulesLinks::GetGroundNear = {};
        ModulesLinks::LocalizedText = {};
        ModulesLinks::IsHeadStartButton = {};
    }
};

}  // namespace qv::testing
