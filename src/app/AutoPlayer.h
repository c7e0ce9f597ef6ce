#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TrackAhead.h"
#include "core/StatusGame.h"

namespace qv {

class ButtonItemBuy;
class HeroController;
class TerrainController;

// Plays the game as a good player would, between frames and only through the input a person gives: a tap
// on "tap to play", arrow keys to change lanes, jump and roll as the track ahead asks, and at the save-me
// offer a tap on the revival when the keys are there (else the countdown runs out). It never touches the
// game's state; it reads the track and the hero to decide, and keeps a tally of its runs for the report.
class AutoPlayer {
public:
    // An online race instead of runs alone: the bot opens the find-opponents dialog from the menu, runs
    // the race, confirms its result and stays on the menu. After steerSeconds of the race (0: never) it lets
    // go of the hero, which then crashes.
    struct Race {
        bool online = false;
        double steerSeconds = 0;
    };

    AutoPlayer() = default;
    explicit AutoPlayer(Race race) : race_(race) {}

    // Looks at the last frame and queues this frame's input.
    void Act();
    // The runs so far: how long each lasted until its first crash and what it crashed into.
    nlohmann::json Summary() const;

private:
    void ActInMenu();
    void ActAtOffer();
    void ActOnRaceResult();
    bool LetsGo() const;
    bool TapButton(const GameObject* root, std::string_view path);
    void FollowGuide();
    std::optional<Vector2> HeadStartButton();
    void ActInRun(HeroController& hero, const TerrainController& track);
    void NoteCrash(const HeroController& hero, const TerrainController& track);
    int ChooseLane(int lane, int changeCells);
    // The first cell from the hero where the lane asks for more than running; -1 for a lane off the road.
    int OpenRun(int lane) const;
    void Press(int key);
    void TapAt(float x, float y);
    void FinishTap();

    TrackAhead ahead_;
    StatusGame lastStatus_ = StatusGame::menu;
    int framesSinceAction_ = 0;
    int framesSinceTap_ = 0;
    int framesOnMenu_ = 0;
    bool pointerDown_ = false;
    float tapX_ = 0, tapY_ = 0;
    float runHeight_ = 0;
    static constexpr double kNotRunning = -1;
    static constexpr double kCrashed = -2;
    double runStarted_ = kNotRunning;  // when the counted run began, or one of the two above
    std::array<std::array<int, TrackAhead::kLanes>, TrackAhead::kCells + 1> cost_{};  // lane changes still needed
    std::vector<ButtonItemBuy*> buttons_;
    nlohmann::json runs_ = nlohmann::json::array();
    Race race_;
    bool raceDone_ = false;
    nlohmann::json raceResult_;
};

}  // namespace qv
