/*
 * Builds the services as members and publishes their addresses through the global Services() for
 * as long as this object lives. The table is filled in a local copy and assigned in one step, so
 * the global one is not seen half filled.
 */
#include "app/CompositionRoot.h"

#include <string>

#include "content/characters/CharacterClips.h"
#include "data/SaveLoadData.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Log.h"

namespace qv {

namespace {
void LogAbsentServices(const GameServices& services) {
    std::string absent;
    services.VisitServices([&](std::string_view name, const GameService& service) {
        // A service that is present gives an empty text here; only the others are listed, as "a,
        // b".
        if (service.Absence().empty()) return;
        absent += absent.empty() ? "" : ", ";
        absent += name;
    });
    if (!absent.empty()) Log::Info("game services absent: " + absent);
}
}  // namespace

CompositionRoot::CompositionRoot() {
    AllLanguages::Load();
    SaveLoadData::LoadDefaultKey();
    // A failure is only logged, and start-up goes on.
    if (CharacterClips::RegisterGuard().empty()) Log::Error("the chaser's clips could not be built");
    GameServices services;
    services.savedValues = &savedValues_;
    services.hero = &hero_;
    services.chaser = &chaser_;
    services.followCamera = &followCamera_;
    services.areaClearing = &areaClearing_;
    services.trapProbe = &trapProbe_;
    services.texts = &texts_;
    services.sound = &sound_;
    services.runGoals = &runGoals_;
    services.mainPage = &mainPage_;
    services.itemButtons = &itemButtons_;
    services.powerUps = &powerUps_;
    // One object fills four places in the table: powerUps, bonusRoad, balloon and heroItems.
    services.bonusRoad = &powerUps_;
    services.balloon = &powerUps_;
    services.hudBanner = &hudBanner_;
    services.revivalEffects = &revivalEffects_;
    services.heroItems = &powerUps_;
    services.trackPosition = &trackPosition_;
    services.countdownPanels = &countdownPanels_;
    services.revivalOffer = &revivalOffer_;
    services.room = &room_;
    Services() = services;
    LogAbsentServices(services);
}

// The body runs before the members are destroyed, so the table is emptied while its pointers are
// still valid.
CompositionRoot::~CompositionRoot() { Services() = GameServices{}; }

}  // namespace qv
