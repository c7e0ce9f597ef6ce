#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/StatusHero.h"
#include "core/TerrainPoint.h"
#include "core/TypeItems.h"
#include "platform/math/Vector3.h"

namespace qv {

class GameObject;
class HeroController;
class RoomLink;

// What one subsystem asks of another that sits beside it rather than below it. Each role is named once
// (kName, also its name in a scene's "requires" list); GameServices holds one implementation of each.
class GameService {
public:
    virtual ~GameService() = default;
    // Why the game goes without this service; empty when it is a real one.
    virtual std::string_view Absence() const { return {}; }
};

// The hub's values kept across runs, saved when the hub has just changed one.
enum class SavedValue {
    key,
    skis,
    coin,
    score,
    listSkisUnlock,
    bonusWinFirst,
    indexTypeTerrain,
    indexRunTerrain,
    pointRunTerrain,
    pointHeroTerrain,
    codeRunTerrain,
    headStart,
    scoreBooster,
    gameGuide,
    listHeroUnlock,
};

class SavedValues : public GameService {
public:
    static constexpr std::string_view kName = "savedValues";
    virtual void Save(SavedValue value) = 0;
};

// This run's mission and challenge counters, counted by the hero's pick-ups.
class RunGoals : public GameService {
public:
    static constexpr std::string_view kName = "runGoals";
    virtual void ResetMissions() = 0;
    virtual void ResetChallenge() = 0;
    // A mission item was picked up.
    virtual void CountMissionItem() = 0;
    // A letter was picked up: the hero's valueChallenge and indexChallenge, copied from the item.
    virtual void CountChallengeLetter(const std::string& valueChallenge, int indexChallenge) = 0;
    // Pays a reward of a kind of the task rewards and shows it on the bonus panel; the amount paid.
    virtual int PayBonus(int indexBonus, std::string_view title, int valueBonus) = 0;
};

// The bonus-road banner of the heads-up display.
class HudBanner : public GameService {
public:
    static constexpr std::string_view kName = "hudBanner";
    virtual void ShowMessageBonusRoad(int typeMessage) = 0;
};

// The revival's particle effect and sound.
class RevivalEffects : public GameService {
public:
    static constexpr std::string_view kName = "revivalEffects";
    virtual void PlayRebornEffect() = 0;
};

// The chaser behind the hero.
class Chaser : public GameService {
public:
    static constexpr std::string_view kName = "chaser";
    virtual void RestartEnemy(bool firstStart) = 0;
    // Straight to the near or far point for the current distanceEnemy (the catch: in place, newPointX false).
    virtual void SetNearFarPoint(bool newPointX) = 0;
    // Shown again after the bonus road (stays hidden while it runs) and hidden when it starts.
    virtual void ShowMesh() = 0;
    virtual void HideMesh() = 0;
};

// The main character as the hub and the track see it.
class HeroService : public GameService {
public:
    static constexpr std::string_view kName = "hero";
    // Height of the ground under the hero, for the track snapshot.
    virtual float GroundNear(GameObject& hero) = 0;
    virtual void SetStatusHero(GameObject& hero, StatusHero status) = 0;
};

// Objects found within the area a revival clears: an obstacle or an item there is reset.
class AreaClearing : public GameService {
public:
    static constexpr std::string_view kName = "areaClearing";
    virtual void ClearRebornObject(GameObject& object) = 0;
};

// The interface texts in the current language, by key.
class TextService : public GameService {
public:
    static constexpr std::string_view kName = "texts";
    virtual std::string Text(std::string_view key) = 0;
    // The current language's font for titles and buttons.
    virtual std::string FontA() = 0;
};

// The in-run item buttons under containButtonBuy.
class ItemButtons : public GameService {
public:
    static constexpr std::string_view kName = "itemButtons";
    virtual bool IsHeadStartButton(const GameObject& button) = 0;
    // Rebuilds the buttons after a stock of head starts or score boosters changed.
    virtual void ReCreateButtonItemBuys() = 0;
};

// The follow camera on "MainCamera".
class FollowCamera : public GameService {
public:
    static constexpr std::string_view kName = "followCamera";
    // Back to its normal follow time.
    virtual void ResetTimeFollow() = 0;
    // A jump's follow time.
    virtual void SetTimeFollow(float timeFollow) = 0;
    // The pitch lowered during a flying climb by the given degrees this frame (down to 0, roll 0, yaw kept).
    virtual void LowerCameraPitch(float degrees) = 0;
    // What it follows: a gate's follow point for a moment, then the hero again.
    virtual void SetObjectFollow(GameObject* newObject) = 0;
    // The follow offset raised (balloon ride) and back to normal.
    virtual void UpdateDeltaPoint(Vector3 addMore) = 0;
    virtual void ResetDeltaPoint() = 0;
    // A fixed view held for timeStay seconds, then followed again with newTimeFollow (bonus road).
    virtual void SetPointAngle(Vector3 newPoint, Vector3 newAngle, float timeStay, float newTimeFollow) = 0;
};

// The power-ups: their end at the fall after their flight (the flag plays their end effects) and the
// countdown panels under containMesItems.
class PowerUps : public GameService {
public:
    static constexpr std::string_view kName = "powerUps";
    virtual void RemoveJumperItem(HeroController& hero, bool playEffects) = 0;
    virtual void RemoveRocketItem(HeroController& hero, bool playEffects) = 0;
    virtual void RemoveCableItem(HeroController& hero, bool playEffects) = 0;
};

// A countdown panel shown now, as a run's dump lists it.
struct CountdownPanelState {
    TypeItems item;
    int slot;
    int runTimeCool;
    int totalTime;
};

// The countdown panels of the timed power-ups, under the hub's containMesItems.
class CountdownPanels : public GameService {
public:
    static constexpr std::string_view kName = "countdownPanels";
    virtual bool IsItemPanelShown(TypeItems item) = 0;
    // Creates or restarts the countdown panel of a timed power-up, showing icon.
    virtual void SetPanelShowItem(TypeItems item, std::string_view icon) = 0;
    // Makes the countdown panels of a run ready before it starts, so that play makes none.
    virtual void PreparePanels() = 0;
    // Closes the item's panels, ending its power-up with them.
    virtual void RemovePanels(TypeItems item) = 0;
    virtual std::vector<CountdownPanelState> ShownPanels() = 0;
};

// The save-me offer after a crash.
class RevivalOffer : public GameService {
public:
    static constexpr std::string_view kName = "revivalOffer";
    virtual void ShowSaveMeOffer() = 0;
};

// The hero's item dispatcher as the item bar and the countdown panels use it: items fired by the player
// and the end of a timed power-up whose panel closes.
class HeroItems : public GameService {
public:
    static constexpr std::string_view kName = "heroItems";
    virtual void RunFunctionItem(TypeItems item, float pointX, bool fired) = 0;
    // sneaker, magnet, xpoint and hoverboard end with their panel; other items have no ender here.
    virtual void EndPanelItem(TypeItems item) = 0;
};

// The bonus road: the steps at the top of its launch, its end when the hero drops too low.
class BonusRoad : public GameService {
public:
    static constexpr std::string_view kName = "bonusRoad";
    virtual void RunBonusRoadTop(HeroController& hero) = 0;
    virtual void SetDownBonusRoad(HeroController& hero, int typeAni) = 0;
};

// The bonus road's trap pieces, which the hero's ground probe treats as no ground while they drop.
class TrapProbe : public GameService {
public:
    static constexpr std::string_view kName = "trapProbe";
    // Whether the piece reports itself closed; nothing when the object is no trap piece.
    virtual std::optional<bool> TrapClosed(GameObject& object) = 0;
};

// The balloon: the per-frame flight step and the start of the flight once the take-off clip ends.
class Balloon : public GameService {
public:
    static constexpr std::string_view kName = "balloon";
    virtual void RunFlyBalloon(HeroController& hero) = 0;
    virtual void FlyBalloon(HeroController& hero) = 0;
};

// One-shot sounds of the hub, by clip field name ("audioSwipeMove").
class SoundService : public GameService {
public:
    static constexpr std::string_view kName = "sound";
    virtual void PlaySound(std::string_view clipName) = 0;
};

// Where the run stands on the track under the main camera: the snapshot a later launch rebuilds the track
// from, and the chunk codes it rebuilds them with.
struct RunTerrainPosition {
    TerrainPoint point;
    std::string listCodeTerrain;
};

class TrackPosition : public GameService {
public:
    static constexpr std::string_view kName = "trackPosition";
    // Nothing without a track under the main camera.
    virtual std::optional<RunTerrainPosition> RunPosition() = 0;
};

// The multiplayer room, reset at the end of a run and left when the hero crashes in an online race.
class RoomService : public GameService {
public:
    static constexpr std::string_view kName = "room";
    virtual void ResetRoom() = 0;
    virtual void CancelRoom() = 0;
    // The connection to the realtime room service; nullptr when the game has none.
    virtual RoomLink* Link() = 0;
};

// The main page: its screen recording, stopped at the end of a run, its missions and challenges panels,
// shown when the tutorial panel goes, its swipe thresholds, and the menu it shows for the next run.
class MainPage : public GameService {
public:
    static constexpr std::string_view kName = "mainPage";
    virtual void StopRecording() = 0;
    virtual void ShowMissionsPanels() = 0;
    // Moves both swipe thresholds by offset reference pixels from the scene's values.
    virtual void SetSwipeOffset(int offset) = 0;
    // Resets the page and the track and shows the menu (where a page to open after a run is missing).
    virtual void ShowMenu() = 0;
    // An online race starts the run as a tap does, without the tap's sound.
    virtual void StartOnlineRun() = 0;
    // Hides the in-run interface (containUIPlay) when an online race's result is shown.
    virtual void HidePlayLayer() = 0;
    // The pause button again, which an online race disables.
    virtual void EnablePauseButton() = 0;
};

}  // namespace qv
