/*
 * Drives a hero from HeroFixture through lane changes, jumps, rolls, falls and the world's bounds,
 * and checks where it ends up and which state it reports. A test swipes by calling a Move method,
 * then steps time with Run for a fixed span or with RunUntil, which hands back the seconds a
 * condition took. Where the condition has to come, the test asserts that this result is not
 * negative. Speed and power are globals in Modules, so cases that depend on them set them before
 * ReStart. Many flags are read straight after the swipe, before a frame can change them.
 */
#include "runner/HeroFixture.h"

#include <cmath>
#include <string>

#include "core/NullServices.h"
#include "platform/ui/Label.h"

namespace qv::testing {
namespace {

class HeroMovementTest : public HeroFixture {
protected:
    // The ground goes in before the run starts, so the hero has a surface to settle on from the
    // first frame.
    void SetUp() override {
        HeroFixture::SetUp();
        AddGround();
        StartRun();
    }
};

TEST_F(HeroMovementTest, SettlesOnTheGroundInTheMiddleLaneRunning) {
    EXPECT_NEAR(Position().x, 0, 1e-4);
    EXPECT_NEAR(Position().y, 0, 0.05);
    EXPECT_NEAR(Position().z, 0, 1e-3);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    // currentClip() is the hero's own answer and IsPlaying is the animation's; both must name the
    // normal run, or the hero would report one clip while showing another.
    EXPECT_EQ(hero->currentClip(), hero->aniRunNormal);
    EXPECT_TRUE(hero->aniHero->IsPlaying(hero->aniRunNormal));
}

TEST_F(HeroMovementTest, LaneChangeTakesAboutAFifthOfASecond) {
    hero->MoveRight(true);
    const float seconds = RunUntil([&] { return hero->doneMoveLeftRight; });
    EXPECT_NEAR(seconds, 0.2f, 0.03f);
    EXPECT_EQ(hero->numberLaneOld, 1);
    // Lanes are numbered -1, 0 and 1 and lie 5 units apart, so lane 1 is at x = 5 and lane -1 at x
    // = -5.
    EXPECT_FLOAT_EQ(Position().x, 5.0f);
}

TEST_F(HeroMovementTest, SwipesDuringALaneChangeAreBufferedOrDroppedAtTheEdge) {
    struct Case {
        bool first, second;  // true: left
        int expectedLane;
    } const cases[] = {{true, true, -1}, {false, false, 1}, {true, false, 0}};
    for (const Case& c : cases) {
        hero->ReStart();
        Run(0.3f);
        c.first ? hero->MoveLeft(true) : hero->MoveRight(true);
        c.second ? hero->MoveLeft(true) : hero->MoveRight(true);
        // The second swipe comes before any frame has passed, so the first change is still under
        // way and the swipe is stored: 1 stands for left, 2 for right.
        EXPECT_EQ(hero->addMoreMove, c.second ? 1 : 2);
        // Long enough for two changes of about 0.2 s, the first swipe's and the buffered one's.
        // Left then right goes 0, -1, 0 and empties the buffer; left then left stops at -1 with
        // the 1 still stored.
        Run(0.6f);
        EXPECT_EQ(hero->numberLaneOld, c.expectedLane);
        // Replayed when the change ended; at the edge it is never replayed.
        EXPECT_EQ(hero->addMoreMove, c.expectedLane == 0 ? 0 : (c.second ? 1 : 2));
    }
    // In the left lane a buffered left swipe is dropped, not replayed towards the wall.
    hero->ReStart();
    Run(0.3f);
    hero->MoveLeft(true);
    hero->MoveLeft(true);
    Run(0.6f);
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_FLOAT_EQ(Position().x, -5.0f);
}

TEST_F(HeroMovementTest, NormalJumpStaysAboutEightTenthsInTheAir) {
    hero->MoveUp(true);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
    float top = 0;
    // The condition also records the peak, as it sees the height each time RunUntil evaluates it.
    // It asks for both flags because doneJumpHero can already be true in the air, as it is after a
    // slam.
    const float seconds = RunUntil([&] {
        top = std::max(top, Position().y);
        return hero->doneJumpHero && !hero->checkFalling;
    });
    EXPECT_NEAR(top, hero->jumpNormalHeight, 0.05f);
    EXPECT_NEAR(seconds, 0.8f, 0.1f);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

TEST_F(HeroMovementTest, HangTimesAtTheTopOfTheJump) {
    struct Case {
        bool sneakers;
        float hang;
    } const cases[] = {{false, 0.2f}, {true, 0.5f}};
    for (const Case& c : cases) {
        // Set ahead of ReStart and the jump, so the whole case runs with the same power.
        Modules::usePower = c.sneakers;
        hero->ReStart();
        Run(0.5f);
        hero->MoveUp(true);
        // Reaching the top is a wait of its own, so that the next RunUntil measures the hang
        // alone, without the rise.
        ASSERT_GE(RunUntil([&] { return Position().y >= hero->maxHeightJump; }), 0);
        const float hang = RunUntil([&] { return hero->checkFalling; });
        EXPECT_NEAR(hang, c.hang, 0.02f) << "sneakers " << c.sneakers;
        // Lets the hero come down before the next case restarts it, since the sneakers case hangs
        // longer and starts from a fresh landing.
        Run(1.0f);
    }
}

TEST_F(HeroMovementTest, SwipeUpDuringAJumpJumpsAgainAfterTheLanding) {
    hero->MoveUp(true);
    Run(0.1f);
    hero->MoveUp(true);
    // 3 is the buffer's code for an upward swipe, beside 1 for left and 2 for right.
    EXPECT_EQ(hero->addMoreMove, 3);
    // The fall has to be awaited first: the opening swipe sets mesStartJump too, so waiting for
    // that flag alone could be met by the first jump instead of the buffered one.
    ASSERT_GE(RunUntil([&] { return hero->checkFalling; }), 0);
    ASSERT_GE(RunUntil([&] { return hero->mesStartJump; }), 0);
    EXPECT_EQ(hero->addMoreMove, 0);
    EXPECT_FALSE(hero->doneJumpHero);
}

// The landing puts the feet on the surface at once, at every speed of the run, so a jump buffered in the
// air takes off from the surface and peaks at its full height; the slam and the halved shape of a roll on
// the ground neither sink the hero nor lift it.
TEST_F(HeroMovementTest, LandsOnTheSurfaceAndABufferedJumpPeaksAtFullHeight) {
    for (const float speed : {0.78f, Modules::maxSpeedGame}) {
        SCOPED_TRACE(::testing::Message() << "speedGame " << speed);
        Modules::speedGame = speed;
        hero->ReStart();
        Run(0.5f);
        hero->MoveUp(true);
        ASSERT_GE(RunUntil([&] { return hero->checkFalling; }), 0);
        // Swiped while falling, so this jump can only start from the landing that the next wait
        // looks for.
        hero->MoveUp(true);
        ASSERT_GE(RunUntil([&] { return !hero->checkFalling; }), 0);
        // Sampling starts at the landing height itself, so a hero that sank on touching down is
        // caught even if the new jump lifts it out within a frame.
        float lowest = Position().y;
        float top = lowest;
        // Ticks by hand to see the height after each frame. The 0.8 s window is about the length
        // of one normal jump, so it holds the peak.
        for (float t = 0; t < 0.8f; t += kFrame) {
            engine.Tick(kFrame);
            lowest = std::min(lowest, Position().y);
            top = std::max(top, Position().y);
        }
        EXPECT_GT(lowest, -0.05f);
        EXPECT_NEAR(top, hero->jumpNormalHeight, 0.05f);
        Run(1.0f);
        EXPECT_NEAR(Position().y, 0, 0.05f);
        hero->MoveDown(true);
        // The height check sits inside the condition, so it is repeated for as long as the roll
        // lasts and not just made at its end.
        ASSERT_GE(RunUntil([&] {
                      EXPECT_NEAR(Position().y, 0, 0.05f) << "rolling";
                      return !hero->isDown;
                  }),
                  0);
    }
}

TEST_F(HeroMovementTest, SwipeDownInTheAirSlamsAndRolls) {
    hero->MoveUp(true);
    Run(0.15f);
    ASSERT_GT(Position().y, 1.0f);
    hero->MoveDown(true);
    EXPECT_TRUE(hero->isDown);
    // No frame has run since the swipe: MoveDown itself ends the jump, starts the roll and throws
    // the hero downwards. doneJumpHero is therefore true while the hero is still above the ground.
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_LT(hero->body()->velocity().y, -20.0f);
    const float down = RunUntil([&] { return Position().y < 0.05f; });
    EXPECT_LT(down, 0.15f);
    EXPECT_FLOAT_EQ(hero->myCollider->transform().localScale().y, hero->originScaleY * 0.5f);
}

TEST_F(HeroMovementTest, RollLastsItsClipAndASwipeUpEndsItWithAJump) {
    hero->MoveDown(true);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::downNormal);
    const float roll = RunUntil([&] { return !hero->isDown; });
    EXPECT_NEAR(roll, 0.6f, 0.05f);
    EXPECT_EQ(hero->currentClip(), hero->aniRunNormal);
    EXPECT_FLOAT_EQ(hero->myCollider->transform().localScale().y, hero->originScaleY);

    Run(0.2f);
    hero->MoveDown(true);
    // 0.1 s is well inside a roll of about 0.6 s, so the swipe up meets a roll in progress and has
    // to end it before jumping.
    Run(0.1f);
    hero->MoveUp(true);
    EXPECT_FALSE(hero->isDown);
    EXPECT_TRUE(hero->mesStartJump);
}

TEST_F(HeroMovementTest, SneakersUnderALowRoofKeepTheNormalHeight) {
    struct Case {
        float roofBottom;
        float expectedHeight;
    } const cases[] = {{9.0f, 5.0f}, {20.0f, 7.0f}};
    Modules::usePower = true;
    for (const Case& c : cases) {
        // The third argument is the block's top and the last number its thickness: a top at
        // roofBottom + 1 with thickness 1 puts the underside at roofBottom.
        GameObject& roof = AddBlock(-12, 12, c.roofBottom + 1, -30, 30, 1, Layers::kBarrier);
        Run(0.1f);
        hero->ReStart();
        Run(0.5f);
        hero->MoveUp(true);
        // maxHeightJump is a world height, so the take-off height is subtracted; no frame has
        // passed since the swipe, so Position() still gives it. Under the roof at 9 the jump is 5
        // high, under the one at 20 it is 7.
        EXPECT_NEAR(hero->maxHeightJump - Position().y, c.expectedHeight, 0.05f) << "roof at " << c.roofBottom;
        Run(2.0f);
        // Removed at once, because a roof left at 9 would still cap the next case's jump at 5.
        engine.DestroyImmediate(&roof);
    }
}

// Ground under the left and middle lanes only; the right lane drops to a lower block.
class HeroDropTest : public HeroFixture {};

TEST_F(HeroDropTest, ALaneChangeOverADeepDropFallsAtOnceAShallowOneDoesNot) {
    struct Case {
        float lowerGround;
        bool falls;
    } const cases[] = {{-8.0f, true}, {-3.0f, false}};
    // The upper ground ends at x = 2.5, halfway between the middle lane at 0 and the right lane at
    // 5, so the change to the right crosses the edge midway.
    AddBlock(-8, 2.5f, 0);
    for (const Case& c : cases) {
        GameObject& lower = AddBlock(2.5f, 8, c.lowerGround);
        heroObject->transform().SetPosition({0, 0.1f, 0});  // ReStart keeps the height it finds
        hero->ReStart();
        Run(0.5f);
        hero->MoveRight(true);
        ASSERT_GE(RunUntil([&] { return hero->doneMoveLeftRight; }), 0);
        // Read as soon as the lane change is done. A drop of 8 must already show the fall in flag,
        // status and clip, while a drop of 3 must show none of them, though the hero still comes
        // down to the lower block afterwards.
        EXPECT_EQ(hero->checkFalling, c.falls) << "ground at " << c.lowerGround;
        EXPECT_EQ(hero->statusHero == StatusHero::fall, c.falls);
        EXPECT_EQ(hero->mesAniRunNow == TypeAniRun::fallNormal, c.falls);
        Run(1.5f);
        EXPECT_NEAR(Position().y, c.lowerGround, 0.05f);
        EXPECT_EQ(hero->statusHero, StatusHero::run);
        engine.DestroyImmediate(&lower);
    }
}

// The first run's guide panel, with its text in a marked language so the localised key shows.
class HeroTutorialTest : public HeroMovementTest {
protected:
    void SetUp() override {
        HeroMovementTest::SetUp();
        GameObject& panel = GameObject::Create("PanelGameGuide");
        text = &GameObject::Create("TextGuide", &panel.transform()).AddComponent<Label>();
        arrow = &GameObject::Create("ArrowGuide", &panel.transform());
        Modules::panelGameGuide = &panel;
        Modules::gameGuide = "YES";
        Modules::stepGuide = 0;
        Services().texts = &french;
    }
    // Adding 360 before the remainder brings negative angles into range: -90 becomes 270, and 270
    // stays 270 (630 less 360).
    float ArrowDegrees() const { return std::fmod(arrow->transform().localEulerAngles().z + 360.0f, 360.0f); }

    struct French final : NoTexts {
        std::string Text(std::string_view key) override { return "fr:" + std::string(key); }
    } french;
    Label* text = nullptr;
    GameObject* arrow = nullptr;
};

// The cases are one continuous sequence, not separate runs: each starts from the lane and guide
// step the one before left. Step 0 waits for left, 1 for right, 2 for up and 3 for down, and the
// text and arrow already show the next swipe wanted. Reordering or removing a case changes what
// the later ones expect.
TEST_F(HeroTutorialTest, EachSwipeAdvancesOnlyItsOwnStepAndOuterLaneSwipesDoNothing) {
    enum Swipe { kLeft, kRight, kUp, kDown };
    // Below any angle the table uses, so it can mark the step at which the arrow is switched off.
    constexpr float kHidden = -1;
    struct Case {
        Swipe swipe;
        bool acts;
        int lane;
        int step;
        const char* text;
        float arrow;
    } const cases[] = {
        {kUp, true, 0, 0, "", 0},  // not its step: the hero jumps, the guide waits
        {kLeft, true, -1, 1, "fr:playSwipeRight", 180},
        {kLeft, false, -1, 1, "fr:playSwipeRight", 180},  // the left edge: nothing at all
        {kRight, true, 0, 2, "fr:playSwipeUp", 270},
        {kRight, true, 1, 2, "fr:playSwipeUp", 270},
        {kRight, false, 1, 2, "fr:playSwipeUp", 270},  // the right edge
        {kDown, true, 1, 2, "fr:playSwipeUp", 270},
        {kUp, true, 1, 3, "fr:playSwipeDown", 90},
        {kDown, true, 1, 4, "fr:playUseHoverboard", kHidden},
    };
    for (const Case& c : cases) {
        const int laneBefore = hero->numberLaneOld;
        switch (c.swipe) {
            case kLeft:
                hero->MoveLeft(true);
                break;
            case kRight:
                hero->MoveRight(true);
                break;
            case kUp:
                hero->MoveUp(true);
                break;
            case kDown:
                hero->MoveDown(true);
                break;
        }
        // Each kind of swipe raises its own flag within the call, so the flag is read before time
        // moves on.
        const bool acted = c.swipe == kUp ? hero->mesStartJump : c.swipe == kDown ? hero->isDown : hero->mesStartMove;
        EXPECT_EQ(acted, c.acts) << "swipe " << c.swipe << " at step " << c.step;
        // A swipe at the outer lane must be ignored outright, not stored for later, and one that
        // acts must not be stored either.
        EXPECT_EQ(hero->addMoreMove, 0);
        EXPECT_EQ(Modules::stepGuide, c.step);
        EXPECT_EQ(text->text, c.text);
        if (c.arrow == kHidden) {
            EXPECT_FALSE(arrow->activeSelf());
        } else {
            EXPECT_TRUE(arrow->activeSelf());
            EXPECT_NEAR(ArrowDegrees(), c.arrow, 0.01f);
        }
        // The next swipe must find the hero on the ground and out of its roll, or it would meet an
        // action still in progress.
        ASSERT_GE(RunUntil([&] { return Grounded() && !hero->isDown; }), 0);
        EXPECT_EQ(hero->numberLaneOld, c.lane) << "from lane " << laneBefore;
    }
}

// The world bounds, checked by the hero's update in play: far below or beyond the side walls ends the run
// at once; on the bonus road a smaller drop only ends the bonus road.
TEST_F(HeroMovementTest, LeavingTheWorldEndsTheRunAndTheBonusRoadEndsLower) {
    struct Case {
        Vector3 position;
        bool onBonusRoad;
        bool runEnds;
        bool bonusRoadEnds;
    } const cases[] = {
        {{0, -49, 0}, false, false, false},   {{0, -51, 0}, false, true, false},   {{10.5f, 0, 0}, false, true, false},
        {{-10.5f, 0, 0}, false, true, false}, {{9.5f, 0, 0}, false, false, false}, {{0, -4, 0}, true, false, false},
        {{0, -6, 0}, true, false, true},      {{12, -60, 0}, true, false, true},
    };
    struct RoomResets final : NoRoom {
        int count = 0;
        void ResetRoom() override { ++count; }
    } roomResets;
    struct BonusRoadEnds final : NoBonusRoad {
        int count = 0;
        void SetDownBonusRoad(HeroController&, int typeAni) override {
            EXPECT_EQ(typeAni, 0);
            ++count;
        }
    } bonusRoadEnds;
    Services().room = &roomResets;
    Services().bonusRoad = &bonusRoadEnds;
    for (const Case& c : cases) {
        // A case that ends the run leaves these globals changed, so they and the counters are set
        // again each time.
        Modules::statusGame = StatusGame::play;
        Modules::showScorePlay = false;
        Modules::startViewOnline = true;
        Modules::useBonus = c.onBonusRoad;
        roomResets.count = bonusRoadEnds.count = 0;
        heroObject->transform().SetPosition(c.position);
        // Called directly instead of ticking the engine, so the check sees exactly the position
        // just set, before falling or landing could alter it.
        hero->Update();
        const bool ended = Modules::statusGame == StatusGame::over;
        EXPECT_EQ(ended, c.runEnds) << "at " << c.position.x << ", " << c.position.y;
        EXPECT_EQ(Modules::showScorePlay, c.runEnds);  // the game-over steps ran at once
        EXPECT_EQ(Modules::startViewOnline, !c.runEnds);
        EXPECT_EQ(roomResets.count, c.runEnds ? 1 : 0);
        EXPECT_EQ(bonusRoadEnds.count, c.bonusRoadEnds ? 1 : 0);
    }
}

}  // namespace
}  // namespace qv::testing
