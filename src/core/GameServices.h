#pragma once

#include <string>
#include <string_view>

#include "core/ServiceInterfaces.h"

namespace qv {

// The game's services: one implementation of each role another subsystem needs, filled in once at start-up
// by the composition root. A service never filled in is its role's null object, which says once that it is
// absent; no pointer is ever null. A test sets up its own by assigning a fresh object to Services().
struct GameServices {
    SavedValues* savedValues;
    RunGoals* runGoals;
    HudBanner* hudBanner;
    RevivalEffects* revivalEffects;
    Chaser* chaser;
    HeroService* hero;
    AreaClearing* areaClearing;
    TextService* texts;
    ItemButtons* itemButtons;
    FollowCamera* followCamera;
    PowerUps* powerUps;
    HeroItems* heroItems;
    BonusRoad* bonusRoad;
    TrapProbe* trapProbe;
    Balloon* balloon;
    SoundService* sound;
    RoomService* room;
    MainPage* mainPage;
    TrackPosition* trackPosition;
    CountdownPanels* countdownPanels;
    RevivalOffer* revivalOffer;

    // Every service absent.
    GameServices();

    // Calls visit(name, service) for each service, by the names scenes require them by.
    template <class Visitor>
    void VisitServices(Visitor&& visit) const {
        Visit(visit, savedValues, runGoals, hudBanner, revivalEffects, chaser, hero, areaClearing, texts, itemButtons,
              followCamera, powerUps, heroItems, bonusRoad, trapProbe, balloon, sound, room, mainPage, trackPosition,
              countdownPanels, revivalOffer);
    }

    // Why the named service cannot be used: empty when it is real.
    std::string Absence(std::string_view name) const;

private:
    template <class Visitor, class... Services>
    static void Visit(Visitor& visit, Services*... services) {
        (visit(Services::kName, static_cast<const GameService&>(*services)), ...);
    }
};

// The services of the running game.
GameServices& Services();

}  // namespace qv
