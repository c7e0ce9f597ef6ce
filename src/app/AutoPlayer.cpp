#include "app/AutoPlayer.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <array>

#include "core/Modules.h"
#include "frontend/pages/ButtonItemBuy.h"
#include "frontend/pages/PageMainGame.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/UiRect.h"
#include "runner/HeroController.h"
#include "track/TerrainController.h"

namespace qv {
namespace {

constexpr int kTapFrames = 30;          // a pause between taps, as a person's finger needs
constexpr int kActionFrames = 3;        // frames between two key presses
constexpr int kGuideFrames = 40;        // a player reads the tutorial's prompt before answering it
constexpr int kMenuFrames = 60;         // and looks at the menu a moment before tapping to play
constexpr int kRaceResultFrames = 180;  // and reads a race's result before confirming it
constexpr float kLaneChangeSeconds = 0.3f;
constexpr float kJumpLeadSeconds = 0.28f;
constexpr float kRollLeadSeconds = 0.3f;
// Marks a lane with no way through. The value leaves ample room for the 1 that changeCost adds.
constexpr int kUnreachable = 1 << 20;
// The grid begins behind the hero, so the search starts at this cell and not at 0.
constexpr int kHeroCell = static_cast<int>(TrackAhead::kBehind / TrackAhead::kCell);

bool Passable(LaneNeed need) { return need != LaneNeed::blocked; }
// Stricter than Passable: a cell that needs a roll or a climb can be taken in lane, but not while
// moving sideways.
bool PassableWhileChanging(LaneNeed need) { return need == LaneNeed::run || need == LaneNeed::jump; }

float RunSpeed(const TerrainController& track) {
    return track.numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse;
}

bool Showing(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

Vector2 OnScreen(const UiRect& rect) {
    return Engine::Current().GetOrCreateSystem<InterfaceSystem>().scaling().CanvasToScreen(rect.worldRect().center());
}

}  // namespace

void AutoPlayer::Press(int key) {
    Input::InjectKey(key);
    framesSinceAction_ = 0;
}

void AutoPlayer::TapAt(float x, float y) {
    Input::InjectPointerDown(x, y);
    // The position is kept because the release comes in the next Act and must land on the same
    // spot.
    pointerDown_ = true;
    tapX_ = x;
    tapY_ = y;
    framesSinceTap_ = 0;
}

void AutoPlayer::FinishTap() {
    if (!pointerDown_) return;
    Input::InjectPointerUp(tapX_, tapY_);
    pointerDown_ = false;
}

void AutoPlayer::Act() {
    ++framesSinceAction_;
    ++framesSinceTap_;
    FinishTap();
    const StatusGame status = Modules::statusGame;
    GameObject* heroObject = Modules::mainCharacter;
    HeroController* hero = heroObject != nullptr ? heroObject->GetComponent<HeroController>() : nullptr;
    const TerrainController* track = TerrainController::OnMainCamera();
    if (hero != nullptr && track != nullptr) {
        if (status == StatusGame::play && runStarted_ == kNotRunning && Modules::gameGuide != "YES")
            runStarted_ = Time::timeExact;
        if (lastStatus_ == StatusGame::play && status == StatusGame::over) NoteCrash(*hero, *track);
        if (status == StatusGame::play && Modules::gameGuide == "YES") FollowGuide();
        else if (status == StatusGame::play && !LetsGo()) ActInRun(*hero, *track);
    }
    if (status == StatusGame::menu) runStarted_ = kNotRunning;
    lastStatus_ = status;
    if (framesSinceTap_ < kTapFrames) return;
    if (race_.online && Showing(Modules::resultOnlineBox)) ActOnRaceResult();
    else if (status == StatusGame::menu) ActInMenu();
    else if (status == StatusGame::over) ActAtOffer();
}

bool AutoPlayer::TapButton(const GameObject* root, std::string_view path) {
    const Transform* button = root != nullptr ? root->transform().Find(path) : nullptr;
    const UiRect* rect = button != nullptr ? button->gameObject().GetComponent<UiRect>() : nullptr;
    if (rect == nullptr || !button->gameObject().activeInHierarchy()) return false;
    const Vector2 screen = OnScreen(*rect);
    TapAt(screen.x, screen.y);
    return true;
}

// The result as the banner told it, then the result dialog's button, once the player has seen it.
void AutoPlayer::ActOnRaceResult() {
    if (raceResult_.is_null()) {
        const auto* banner =
            Modules::panelViewEnemy != nullptr ? Modules::panelViewEnemy->GetComponent<RunEffectViewEnemy>() : nullptr;
        raceResult_ = {{"won", banner != nullptr && banner->mesWin}, {"score", Modules::scorePlayer}};
    }
    if (++framesOnMenu_ < kRaceResultFrames) return;
    framesOnMenu_ = 0;
    if (TapButton(Modules::resultOnlineBox, "Panel/ButtonOkay")) raceDone_ = true;
}

// Past its steering time in a race the bot lets the hero run on unsteered.
bool AutoPlayer::LetsGo() const {
    return race_.online && race_.steerSeconds > 0 && runStarted_ >= 0 &&
           Time::timeExact - runStarted_ > race_.steerSeconds;
}

void AutoPlayer::ActInMenu() {
    const PageMainGame* page = PageMainGame::OnMainCamera();
    if (page == nullptr || !Showing(page->containUIMenu) || !page->CheckNoMessageShow()) {
        framesOnMenu_ = 0;
        return;
    }
    if (++framesOnMenu_ < kMenuFrames) return;
    framesOnMenu_ = 0;
    if (!race_.online) {
        TapAt(Input::screenWidth() / 2, Input::screenHeight() / 2);
        return;
    }
    if (!raceDone_) TapButton(page->containUIMenu, "ButtonOnline");
}

// Pays for the revival when the keys are there; otherwise waits for the countdown, as a player without
// keys does.
void AutoPlayer::ActAtOffer() {
    const GameObject* offer = Modules::mesSaveMeBox;
    if (!Showing(offer) || Modules::totalKey < Modules::RevivalCost()) return;
    TapButton(offer, "Panel/ButtonSaveMe");
}

void AutoPlayer::NoteCrash(const HeroController& hero, const TerrainController& track) {
    if (runStarted_ < 0) return;  // a run revived after its first crash counts once
    runs_.push_back({{"seconds", Time::timeExact - runStarted_},
                     {"diedOn", ahead_.NearestObstacle(track, hero.transform().position())},
                     {"score", Modules::scorePlayer},
                     {"coins", Modules::coinPlayer}});
    runStarted_ = kCrashed;
}

// The lane to head for: the one whose way through the next stretch needs the fewest lane changes, the
// current one when it is as good as any.
int AutoPlayer::ChooseLane(int lane, int changeCells) {
    constexpr int kCells = TrackAhead::kCells;
    auto& cost = cost_;
    // Nothing is known past the last cell, so each lane ends there at cost 0.
    cost[kCells].fill(0);
    auto clearWhileChanging = [&](int from, int a, int b) {
        const int until = std::min(from + changeCells, kCells);
        // Both lanes must be open for the whole change, as the hero passes from one to the other.
        // Cells past the grid are not tested.
        for (int k = from; k < until; ++k) {
            if (!PassableWhileChanging(ahead_.At(k, a)) || !PassableWhileChanging(ahead_.At(k, b))) return false;
        }
        return true;
    };
    auto changeCost = [&](int from, int a, int b) {
        if (b < 0 || b >= TrackAhead::kLanes || !clearWhileChanging(from, a, b)) return kUnreachable;
        // With changeCells 4, a change begun at cell 10 costs 1 plus the cost of lane b from cell
        // 14 on.
        return 1 + cost[std::min(from + changeCells, kCells)][b];
    };
    // Runs from far to near, because a cell's cost builds on cells further ahead. changeCells must
    // be at least 1, or a row would read costs it has not yet filled in.
    for (int i = kCells - 1; i >= kHeroCell; --i) {
        for (int l = 0; l < TrackAhead::kLanes; ++l) {
            int best = Passable(ahead_.At(i, l)) ? cost[i + 1][l] : kUnreachable;
            best = std::min({best, changeCost(i, l, l - 1), changeCost(i, l, l + 1)});
            cost[i][l] = std::min(best, kUnreachable);
        }
    }
    // The same sums as in the loop for the hero's own cell, kept apart to tell which move gives
    // the lowest cost.
    const int stay = Passable(ahead_.At(kHeroCell, lane)) ? cost[kHeroCell + 1][lane] : kUnreachable;
    const int left = changeCost(kHeroCell, lane, lane - 1);
    const int right = changeCost(kHeroCell, lane, lane + 1);
    // With stay 1 and left 1, a change is due in any case and is made now. With stay 0, or no way
    // through at all, the hero keeps the lane.
    const int best = std::min(left, right);
    // A change that must come anyway is safest made at once, while there is room for it.
    if (stay < best || (stay == best && (stay == 0 || stay >= kUnreachable))) return lane;
    if (left != right) return left < right ? lane - 1 : lane + 1;
    // Both sides cost the same here, so the longer stretch of plain running decides, and left wins
    // a tie.
    return OpenRun(lane - 1) >= OpenRun(lane + 1) ? lane - 1 : lane + 1;
}

int AutoPlayer::OpenRun(int lane) const {
    // A lane outside the track ranks below a real one, whose result is at least kHeroCell.
    if (lane < 0 || lane >= TrackAhead::kLanes) return -1;
    int cell = kHeroCell;
    while (cell < TrackAhead::kCells && ahead_.At(cell, lane) == LaneNeed::run) ++cell;
    return cell;
}

void AutoPlayer::ActInRun(HeroController& hero, const TerrainController& track) {
    const Vector3 position = hero.transform().position();
    // Updated just while no jump is under way, so a height in mid-air is not taken for the level
    // the hero runs on.
    if (hero.doneJumpHero) runHeight_ = std::max(0.0f, position.y);
    const float speed = RunSpeed(track);
    // Read before the pause test, so the grid is up to date in frames without an action too;
    // NoteCrash uses it to name the obstacle.
    ahead_.Read(track, position, runHeight_, speed);
    if (framesSinceAction_ < kActionFrames) return;
    // The hero's lanes count from -1 and the grid's from 0.
    const int lane = hero.numberLaneNew + 1;
    if (hero.doneMoveLeftRight) {
        // Cuts to whole cells and adds one, so the change is not planned too short: 6.3 cells
        // become 7.
        const int changeCells = static_cast<int>(speed * kLaneChangeSeconds / TrackAhead::kCell) + 1;
        const int target = ChooseLane(lane, changeCells);
        if (target != lane) return Press(target < lane ? SDLK_LEFT : SDLK_RIGHT);
    }
    for (int i = kHeroCell; i < TrackAhead::kCells; ++i) {
        const LaneNeed need = ahead_.At(i, lane);
        if (need == LaneNeed::run || need == LaneNeed::climb) continue;
        const float distance = TrackAhead::Ahead(i);
        // The lead grows with speed: at speed 20 a jump is pressed within 5.6 units and a roll
        // within 6. The key waits until an earlier jump has ended.
        if (need == LaneNeed::jump && distance <= speed * kJumpLeadSeconds && hero.doneJumpHero) return Press(SDLK_UP);
        if (need == LaneNeed::roll && distance <= speed * kRollLeadSeconds && !hero.isDown) return Press(SDLK_DOWN);
        // The nearest obstacle decides alone. If it is still too far off, nothing is pressed, and
        // obstacles behind it wait their turn.
        return;
    }
}

// The first run's tutorial asks for each gesture in turn; a player does what the prompt says.
void AutoPlayer::FollowGuide() {
    static constexpr std::array<int, 5> kAsked{SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_SPACE};
    if (framesSinceAction_ < kGuideFrames || !Showing(Modules::panelGameGuide)) return;
    const int step = Modules::stepGuide;
    // Steps 0 to 4 are answered by the keys in kAsked; other steps go on to the head-start button.
    if (step >= 0 && step < static_cast<int>(kAsked.size())) return Press(kAsked[step]);
    if (framesSinceTap_ < kTapFrames) return;
    if (const std::optional<Vector2> button = HeadStartButton()) TapAt(button->x, button->y);
}

// The tutorial's last step points at the head-start button of the item bar.
std::optional<Vector2> AutoPlayer::HeadStartButton() {
    const GameObject* bar = Modules::containButtonBuy;
    if (bar == nullptr) return std::nullopt;
    buttons_.clear();
    bar->GetComponentsInChildren(buttons_);
    for (const ButtonItemBuy* button : buttons_) {
        if (button->codeItem != ButtonItemBuy::kHeadStart) continue;
        if (const UiRect* rect = button->gameObject().GetComponent<UiRect>()) return OnScreen(*rect);
    }
    return std::nullopt;
}

nlohmann::json AutoPlayer::Summary() const {
    nlohmann::json summary = {{"runs", runs_}};
    // A run still going when the session ends lasted at least this long.
    if (runStarted_ >= 0) summary["runningSeconds"] = Time::timeExact - runStarted_;
    if (race_.online) summary["race"] = raceResult_;
    return summary;
}

}  // namespace qv
