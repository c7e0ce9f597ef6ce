/*
 * Lets the game run with services missing: callers keep using a role's interface and reach a null
 * object behind it. A role's class passes AbsentService one phrase on what is lost; the phrase
 * goes into a note together with the role's kName, and Absence hands out the same phrase.
 * Operations reach that note through Tell, while a few calls whose plain answer is right without
 * the service stay silent. The note's told_ flag is the only state kept here.
 */
#pragma once

#include "core/ItemPanels.h"
#include "core/ServiceInterfaces.h"

namespace qv {

// Says, once and at first use, that a service is absent and what the game goes without.
class AbsentServiceNote {
public:
    // Both texts are kept as views, not copies, so they must outlive the note; the string literals
    // and constexpr names passed in below do.
    AbsentServiceNote(std::string_view service, std::string_view consequence)
        : service_(service), consequence_(consequence) {}

    std::string_view consequence() const { return consequence_; }
    void Tell() const;

private:
    std::string_view service_;
    std::string_view consequence_;
    // Mutable because Tell is const. The flag belongs to one note, so the operations of one null
    // object share it, while a second object has its own.
    mutable bool told_ = false;
};

// The null object of a service role: every operation does nothing but the note, every query answers the
// role's neutral value. Tests derive from one to fake only the operations they watch.
template <class Service>
class AbsentService : public Service {
public:
    // Final, so a test fake derived from a null object still reports its service as absent. The
    // text must not be empty, since GameService answers an empty one for a real service.
    std::string_view Absence() const final { return note_.consequence(); }

protected:
    // The name comes from the role's interface, so a role must declare kName before it can be used
    // as Service.
    explicit AbsentService(std::string_view consequence) : note_(Service::kName, consequence) {}
    // Gives derived classes their way to the private note; an override that leaves this call out
    // makes its operation silent.
    void Tell() const { note_.Tell(); }

private:
    AbsentServiceNote note_;
};

class NoSavedValues : public AbsentService<SavedValues> {
public:
    NoSavedValues() : AbsentService("progress is not saved") {}
    // Only the storing is skipped: a caller such as ShowMessageWinLose has already raised
    // totalCoin, which keeps its new value in memory.
    void Save(SavedValue) override { Tell(); }
};

class NoRunGoals : public AbsentService<RunGoals> {
public:
    NoRunGoals() : AbsentService("mission and challenge counters are not reset") {}
    void ResetMissions() override { Tell(); }
    void ResetChallenge() override { Tell(); }
    void CountMissionItem() override { Tell(); }
    void CountChallengeLetter(const std::string&, int) override { Tell(); }
    // The result is the amount paid, so 0 tells the caller that no reward was given, whatever
    // valueBonus asked for.
    int PayBonus(int, std::string_view, int) override {
        Tell();
        return 0;
    }
};

class NoHudBanner : public AbsentService<HudBanner> {
public:
    NoHudBanner() : AbsentService("bonus-road banners are not shown") {}
    void ShowMessageBonusRoad(int) override { Tell(); }
};

class NoRevivalEffects : public AbsentService<RevivalEffects> {
public:
    NoRevivalEffects() : AbsentService("a revival plays no effect") {}
    void PlayRebornEffect() override { Tell(); }
};

class NoChaser : public AbsentService<Chaser> {
public:
    NoChaser() : AbsentService("no chaser restarts behind the hero") {}
    void RestartEnemy(bool) override { Tell(); }
    void SetNearFarPoint(bool) override { Tell(); }
    void ShowMesh() override { Tell(); }
    void HideMesh() override { Tell(); }
};

class NoHero : public AbsentService<HeroService> {
public:
    NoHero() : AbsentService("the track snapshot takes the ground as 0 and a revival keeps the hero's state") {}
    // The caller gets 0 as an ordinary height and cannot tell from the number that no ground was
    // measured.
    float GroundNear(GameObject&) override {
        Tell();
        return 0;
    }
    void SetStatusHero(GameObject&, StatusHero) override { Tell(); }
};

class NoAreaClearing : public AbsentService<AreaClearing> {
public:
    NoAreaClearing() : AbsentService("a revival clears nothing around the hero") {}
    void ClearRebornObject(GameObject&) override { Tell(); }
};

class NoTexts : public AbsentService<TextService> {
public:
    NoTexts() : AbsentService("texts show their keys") {}
    // The key comes back as the text, so a win shows "playYouWin" on the panel and a missing
    // service is visible on screen.
    std::string Text(std::string_view key) override {
        Tell();
        return std::string(key);
    }
    // An empty font name, which callers such as SceneWidgets::ShowText still assign to their
    // label.
    std::string FontA() override {
        Tell();
        return {};
    }
};

class NoItemButtons : public AbsentService<ItemButtons> {
public:
    NoItemButtons() : AbsentService("no in-run button is taken for the head start") {}
    bool IsHeadStartButton(const GameObject&) override {
        Tell();
        return false;
    }
    void ReCreateButtonItemBuys() override { Tell(); }
};

class NoFollowCamera : public AbsentService<FollowCamera> {
public:
    NoFollowCamera() : AbsentService("the camera keeps its follow time and pitch") {}
    void ResetTimeFollow() override { Tell(); }
    void SetTimeFollow(float) override { Tell(); }
    void LowerCameraPitch(float) override { Tell(); }
    // The pointer is not kept, so the object may be destroyed later without regard to this class.
    void SetObjectFollow(GameObject*) override { Tell(); }
    void UpdateDeltaPoint(Vector3) override { Tell(); }
    void ResetDeltaPoint() override { Tell(); }
    void SetPointAngle(Vector3, Vector3, float, float) override { Tell(); }
};

class NoPowerUps : public AbsentService<PowerUps> {
public:
    NoPowerUps() : AbsentService("flying power-ups do not end at the fall") {}
    void RemoveJumperItem(HeroController&, bool) override { Tell(); }
    void RemoveRocketItem(HeroController&, bool) override { Tell(); }
    void RemoveCableItem(HeroController&, bool) override { Tell(); }
};

// Only a request to show a panel tells of the absence; the other calls have a correct answer
// without the service and stay silent.
class NoCountdownPanels : public AbsentService<CountdownPanels> {
public:
    NoCountdownPanels() : AbsentService("no power-up counts down") {}
    // The countdown panels answer for themselves.
    bool IsItemPanelShown(TypeItems item) override { return ItemPanels::IsShown(item); }
    void SetPanelShowItem(TypeItems, std::string_view) override { Tell(); }
    // Without the service no panel is ever shown, so none is made ready or closed.
    void PreparePanels() override {}
    void RemovePanels(TypeItems) override {}
    // Empty because this class creates no panels; IsItemPanelShown does not consult this list but
    // asks ItemPanels.
    std::vector<CountdownPanelState> ShownPanels() override { return {}; }
};

class NoRevivalOffer : public AbsentService<RevivalOffer> {
public:
    NoRevivalOffer() : AbsentService("a crash offers no revival") {}
    void ShowSaveMeOffer() override { Tell(); }
};

class NoHeroItems : public AbsentService<HeroItems> {
public:
    NoHeroItems() : AbsentService("the item bar fires nothing and closing panels end no power-up") {}
    void RunFunctionItem(TypeItems, float, bool) override { Tell(); }
    void EndPanelItem(TypeItems) override { Tell(); }
};

class NoBonusRoad : public AbsentService<BonusRoad> {
public:
    NoBonusRoad() : AbsentService("the bonus road neither steps the hero at its top nor ends when the hero drops") {}
    void RunBonusRoadTop(HeroController&) override { Tell(); }
    void SetDownBonusRoad(HeroController&, int) override { Tell(); }
};

class NoTrapProbe : public AbsentService<TrapProbe> {
public:
    NoTrapProbe() : AbsentService("bonus-road trap pieces count as ground") {}
    // No value rather than false: false would mean a trap piece that is not closed, while no value
    // means the object is no trap piece at all, which leaves it counted as ground.
    std::optional<bool> TrapClosed(GameObject&) override {
        Tell();
        return std::nullopt;
    }
};

class NoBalloon : public AbsentService<Balloon> {
public:
    NoBalloon() : AbsentService("the balloon does not fly") {}
    void RunFlyBalloon(HeroController&) override { Tell(); }
    void FlyBalloon(HeroController&) override { Tell(); }
};

class NoSound : public AbsentService<SoundService> {
public:
    NoSound() : AbsentService("the hub's sounds are not played") {}
    void PlaySound(std::string_view) override { Tell(); }
};

class NoRoom : public AbsentService<RoomService> {
public:
    NoRoom() : AbsentService("there is no online race") {}
    void ResetRoom() override { Tell(); }
    void CancelRoom() override { Tell(); }
    // Silent, because nullptr is also the interface's regular answer for a game without a realtime
    // connection; callers must check for it before using the link.
    RoomLink* Link() override { return nullptr; }
};

class NoTrackPosition : public AbsentService<TrackPosition> {
public:
    NoTrackPosition() : AbsentService("where the run stands on the track is not saved") {}
    // The same answer the interface gives when no track is under the main camera, so callers need
    // no separate case for an absent service.
    std::optional<RunTerrainPosition> RunPosition() override {
        Tell();
        return std::nullopt;
    }
};

class NoMainPage : public AbsentService<MainPage> {
public:
    NoMainPage() : AbsentService("there is no menu; recording is not stopped and the missions panels are not shown") {}
    void StopRecording() override { Tell(); }
    void ShowMissionsPanels() override { Tell(); }
    void SetSwipeOffset(int) override { Tell(); }
    void ShowMenu() override { Tell(); }
    void StartOnlineRun() override { Tell(); }
    void HidePlayLayer() override { Tell(); }
    void EnablePauseButton() override { Tell(); }
};

}  // namespace qv
