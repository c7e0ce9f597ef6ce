/*
 * Starts each role on a shared null object and looks services up by the names their interfaces
 * declare. Services() holds the one set in use, built on its first call.
 */
#include "core/GameServices.h"

#include "core/NullServices.h"

namespace qv {

namespace {
// One null object per role for the whole program, so each says once that it is absent however many
// fresh sets of services are made.
template <class Null>
Null& Absent() {
    // One static per Null type, made on first use; assigning a fresh GameServices changes the
    // pointers but reuses these objects.
    static Null null;
    return null;
}
}  // namespace

GameServices::GameServices()
    : savedValues(&Absent<NoSavedValues>()),
      runGoals(&Absent<NoRunGoals>()),
      hudBanner(&Absent<NoHudBanner>()),
      revivalEffects(&Absent<NoRevivalEffects>()),
      chaser(&Absent<NoChaser>()),
      hero(&Absent<NoHero>()),
      areaClearing(&Absent<NoAreaClearing>()),
      texts(&Absent<NoTexts>()),
      itemButtons(&Absent<NoItemButtons>()),
      followCamera(&Absent<NoFollowCamera>()),
      powerUps(&Absent<NoPowerUps>()),
      heroItems(&Absent<NoHeroItems>()),
      bonusRoad(&Absent<NoBonusRoad>()),
      trapProbe(&Absent<NoTrapProbe>()),
      balloon(&Absent<NoBalloon>()),
      sound(&Absent<NoSound>()),
      room(&Absent<NoRoom>()),
      mainPage(&Absent<NoMainPage>()),
      trackPosition(&Absent<NoTrackPosition>()),
      countdownPanels(&Absent<NoCountdownPanels>()),
      revivalOffer(&Absent<NoRevivalOffer>()) {}

std::string GameServices::Absence(std::string_view name) const {
    // The answer for an unknown name, so a misspelt one never passes as real. A match overwrites
    // it, with empty text when the service is real.
    std::string absence = "there is no service of that name";
    VisitServices([&](std::string_view serviceName, const GameService& service) {
        if (serviceName == name) absence = std::string(service.Absence());
    });
    return absence;
}

GameServices& Services() {
    static GameServices services;
    return services;
}

}  // namespace qv
