/*
 * Plays the hero through crashes, stumbles, side bumps and clean passes on real physics, then
 * checks the run state, the hero's status and the chaser's distance. Obstacles are plain boxes or
 * shipped prefabs; those listed in a shared vector are shifted towards the hero before each tick
 * while the run is in play. Results are read from the hero and the global Modules state, so table
 * tests rebuild scene and state for each row. Scene objects made before such a rebuild are gone
 * after it, so a row rebuilds first, then places obstacles, steers, lets time pass and checks.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/NullServices.h"
#include "frontend/dialogs/MessageSaveMe.h"
#include "platform/object/Assets.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "platform/render/ParticleEmitter.h"
#include "runner/HeroFixture.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/PlayParticle.h"

namespace qv::testing {
namespace {

// The hero running in lane 0 on real physics while obstacles come towards it as the track brings them.
class HeroCollisionTest : public HeroFixture {
protected:
    // Units per second: at 60 frames a second an obstacle moves about 0.417 units a frame, so
    // Scroll(0.3f) is 18 frames or 7.5 units. The start distances in the tests depend on this
    // value.
    static constexpr float kTrackSpeed = 25.0f;

    // The ground must exist before StartRun, which ticks for half a second to settle the hero on
    // it. The offer box starts inactive, so finding it active later means a crash opened it.
    // distanceEnemy is set after the restart, so a test body starts with the chaser at 2.
    void SetUp() override {
        HeroFixture::SetUp();
        AddGround();
        Modules::mesSaveMeBox = &GameObject::Create("mesSaveMeBox");
        Modules::mesSaveMeBox->SetActive(false);
        saveMe = &Modules::mesSaveMeBox->AddComponent<MessageSaveMe>();
        StartRun();
        Modules::distanceEnemy = 2;
    }

    // A box on the barrier layer spanning x in [left, right], y in [bottom, top], its near face at z.
    BarrierInformation& AddObstacle(float left, float right, float bottom, float top, float z, float depth = 1) {
        // The box is placed by its centre and sized by its scale: x -1.8 to 1.8, y 0.8 to 1.6, z 6
        // and depth 0.6 give centre (0, 1.2, 6.3) and scale (3.6, 0.8, 0.6).
        GameObject& object = GameObject::Create("Obstacle");
        object.SetLayer(Layers::kBarrier);
        object.transform().SetPosition({(left + right) * 0.5f, (bottom + top) * 0.5f, z + depth * 0.5f});
        object.transform().SetLocalScale({right - left, top - bottom, depth});
        object.AddComponent<BoxCollider>();
        // Being listed is what makes Scroll move it; a test that wants it to stand still clears
        // the list afterwards.
        moving.push_back(&object);
        return object.AddComponent<BarrierInformation>();
    }
    // Frames of play with the obstacles scrolling towards the hero.
    void Scroll(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            // Once the run is over the obstacles stop while the engine keeps ticking, so the one
            // that was hit stays where it met the hero.
            if (Modules::statusGame == StatusGame::play) {
                // Moved before the tick, so the physics of this frame already works with the new
                // position.
                for (GameObject* object : moving) object->transform().Translate({0, 0, -kTrackSpeed * kFrame});
            }
            engine.Tick(kFrame);
        }
    }
    // A fresh hero and ground for the next case of a table.
    void StartOver() {
        // GoogleTest has called SetUp before the test body, so even the first row has a scene to
        // throw away. The list must be emptied together with the scene, or Scroll would follow
        // pointers to dead objects; SetUp then points hero, heroObject and saveMe at new ones.
        TearDown();
        engine.activeScene().Clear();
        moving.clear();
        SetUp();
    }
    bool Crashed() const { return Modules::statusGame == StatusGame::over; }

    // Does not own the objects, the scene does. They stay in the order they were added, and tests
    // rely on front() being the first.
    std::vector<GameObject*> moving;
    MessageSaveMe* saveMe = nullptr;
};

TEST_F(HeroCollisionTest, ContactWithAnObstacleInTheOwnLaneIsFrontalEvenOnTheSide) {
    struct Case {
        float centreX;  // the obstacle is 1.6 wide, so both overlap the hero's right side
        bool crash;
    };
    // The obstacle spans x 0.6 to 2.2 in the first row and 0.8 to 2.4 in the second, so a shift of
    // 0.2 decides between a frontal crash and a side bump.
    for (const Case c : {Case{1.4f, true}, Case{1.6f, false}}) {
        SCOPED_TRACE(::testing::Message() << "obstacle at x " << c.centreX);
        StartOver();
        AddObstacle(c.centreX - 0.8f, c.centreX + 0.8f, 0, 4, 3).typeFalling = TypeFalling::front;
        Scroll(0.3f);
        EXPECT_EQ(Crashed(), c.crash);
        EXPECT_EQ(hero->typeCollider, c.crash ? TypeCollider::front : TypeCollider::right);
        EXPECT_EQ(hero->statusHero == StatusHero::fallA, c.crash);
        // A crash leaves the chaser where SetUp put it, while the bump brings it one step nearer,
        // from 2 to 1.
        EXPECT_EQ(Modules::distanceEnemy, c.crash ? 2 : 1) << "a side bump is a stumble";
    }
}

TEST_F(HeroCollisionTest, JumpingALowBarrierSurvivesAndRunningIntoItCrashesForward) {
    for (const bool jump : {true, false}) {
        SCOPED_TRACE(jump ? "jumped" : "ran into it");
        StartOver();
        // The near face reaches z = 0 after 6 / 25 = 0.24 seconds, so a jump started before the
        // scrolling is in the air by then.
        AddObstacle(-1.8f, 1.8f, 0.8f, 1.6f, 6, 0.6f).typeFalling = TypeFalling::front;
        if (jump) hero->MoveUp(false);
        // 72 frames or 30 units: time for the barrier to pass and for the jumper to land, which
        // the run status below requires.
        Scroll(1.2f);
        EXPECT_EQ(Crashed(), !jump);
        EXPECT_EQ(hero->statusHero, jump ? StatusHero::run : StatusHero::fallA);
        EXPECT_EQ(hero->currentClip() == hero->aniDieFront, !jump);
    }
}

TEST_F(HeroCollisionTest, RollingUnderAHighBarrierSurvives) {
    for (const bool roll : {true, false}) {
        SCOPED_TRACE(roll ? "rolled" : "ran into it");
        StartOver();
        // The underside at 2.0 leaves room for a rolling hero but not for a running one.
        AddObstacle(-1.8f, 1.8f, 2.0f, 6.5f, 5, 0.4f);
        if (roll) hero->MoveDown(false);
        Scroll(0.5f);
        EXPECT_EQ(Crashed(), !roll);
        EXPECT_EQ(hero->statusHero == StatusHero::fallA, !roll) << "the default kind throws the hero back";
    }
}

TEST_F(HeroCollisionTest, SideBumpBouncesBackToTheOldLane) {
    // Fills the right lane, centred on x = 5, from z = -10 to 10, so the hero meets its side while
    // changing lanes.
    AddObstacle(3.2f, 6.8f, 0, 4, -10, 20);
    moving.clear();  // it runs alongside the hero
    hero->MoveRight(false);
    // RunUntil returns a negative value when the limit passes, so a result of at least 0 means the
    // condition was met in time. doneBackHero is false while the hero is being thrown back.
    ASSERT_GE(RunUntil([&] { return !hero->doneBackHero; }, 0.5f), 0);
    EXPECT_EQ(hero->typeCollider, TypeCollider::right);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Run(1.0f);
    EXPECT_FALSE(Crashed());
    EXPECT_TRUE(hero->doneBackHero);
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_NEAR(Position().x, 0, 1e-3f);
    Run(static_cast<float>(Modules::timeFarEnemy));
    EXPECT_EQ(Modules::distanceEnemy, 2) << "the chaser falls back again";
}

TEST_F(HeroCollisionTest, SideWallIsABumpOnFootAndAWallRideOnTheBoard) {
    for (const bool board : {false, true}) {
        SCOPED_TRACE(board ? "on the board" : "on foot");
        StartOver();
        // The inner face is at x = -7.75, beyond the left lane at -5, so the first swipe only
        // changes lanes and the second one meets the wall.
        BarrierInformation& wall = AddObstacle(-8.25f, -7.75f, 0, 4, -20, 40);
        // Both flags are set in either row, so the board alone decides between a ride and a bump.
        wall.isWallLeft = true;
        wall.supportSkis = true;
        moving.clear();
        hero->MoveLeft(false);
        Run(0.5f);
        ASSERT_EQ(hero->numberLaneOld, -1);
        Modules::useSkis = board;
        hero->MoveLeft(false);
        ASSERT_GE(RunUntil([&] { return hero->typeCollider == TypeCollider::left; }, 0.5f), 0);
        EXPECT_EQ(hero->handleJumpSkisWall, board ? 1 : 0);
        EXPECT_EQ(hero->doneBackHero, board) << "on foot the wall throws the hero back";
        EXPECT_EQ(Modules::distanceEnemy, board ? 2 : 1);
        EXPECT_FALSE(Crashed());
    }
}

// The walls every chunk carries meet a swipe outwards from an outer lane at every height the hero can swipe
// from: on the road, on a train top and at the top of a sneakers jump off it. The hero meets them where two
// chunks meet, touching both pieces at once.
TEST_F(HeroCollisionTest, ASwipeOutwardsFromAnOuterLaneBumpsOffTheShippedWalls) {
    struct Case {
        // -1 is left and 1 is right; times 5 it gives the x of the lane.
        int side;
        float standingOn;
        bool sneakersJump;
    } const cases[] = {{-1, 0, false}, {1, 0, false}, {1, 4.5f, false}, {-1, 4.5f, true}};
    Assets::SetRoot(QV_TEST_ASSETS);
    // Looked up once and copied in each row, so the prefab has to outlive the scene clearing in
    // StartOver.
    const GameObject* walls = SceneData::Prefab("track/SideWalls");
    ASSERT_NE(walls, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side << " on " << c.standingOn << " jump " << c.sneakersJump);
        StartOver();
        for (const float chunkZ : {-20.0f, 20.0f}) {
            GameObject& piece = Instantiate(*walls);
            piece.transform().SetPosition({0, 0, chunkZ});
            piece.SetActive(true);
        }
        const float laneX = 5.0f * static_cast<float>(c.side);
        if (c.standingOn > 0) AddBlock(laneX - 1.8f, laneX + 1.8f, c.standingOn);  // a train along the lane
        // Starts 0.1 above the surface and settles onto it instead of starting inside it. The lane
        // numbers and oldPointBefore are set to match, because no lane change has brought the hero
        // here to update them.
        heroObject->transform().SetPosition({laneX, c.standingOn + 0.1f, 0});
        hero->numberLaneOld = hero->numberLaneNew = c.side;
        hero->oldPointBefore = {laneX, c.standingOn, 0};
        Run(0.5f);
        ASSERT_TRUE(Grounded());
        if (c.sneakersJump) {
            // With the power on, this is the sneakers' jump; waiting for maxHeightJump makes the
            // swipe start near its top.
            Modules::usePower = true;
            hero->MoveUp(false);
            ASSERT_GE(RunUntil([&] { return Position().y >= hero->maxHeightJump; }), 0);
        }
        const float top = Position().y;
        c.side < 0 ? hero->MoveLeft(false) : hero->MoveRight(false);
        float widest = 0;
        // RunUntil calls this before each tick, so besides detecting the bounce it records the
        // greatest distance from the middle of the road.
        const auto bumped = [&] {
            widest = std::max(widest, std::abs(Position().x));
            return !hero->doneBackHero;
        };
        ASSERT_GE(RunUntil(bumped, 0.5f), 0);
        EXPECT_EQ(hero->typeCollider, c.side < 0 ? TypeCollider::left : TypeCollider::right);
        // The height at the swipe must still hold at the bump, so a hero that sinks on its way to
        // the wall fails.
        EXPECT_NEAR(Position().y, top, 0.05f);
        // bumped() stands first so that && cannot skip it: widest keeps being updated until the
        // bounce is over and the hero has landed.
        ASSERT_GE(RunUntil([&] { return bumped() == false && Grounded(); }, 2.0f), 0);
        EXPECT_LT(widest, 7.75f) << "past the face of the wall";
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(hero->numberLaneOld, c.side);
        EXPECT_NEAR(Position().x, laneX, 1e-3f);
    }
}

TEST_F(HeroCollisionTest, BumpingWhileBouncingBackCrashesThrownBack) {
    GameObject& wall = AddObstacle(3.2f, 6.8f, 0, 4, -10, 20).gameObject();
    moving.clear();
    hero->MoveRight(false);
    ASSERT_GE(RunUntil([&] { return !hero->doneBackHero; }, 0.5f), 0);
    // The obstacle follows the hero faster than the bounce-back takes it away.
    for (int frame = 0; frame < 30 && !Crashed(); ++frame) {
        // Half a unit to the left each frame, for at most 30 frames or 15 units. The engine is
        // ticked directly, since the list is empty and Scroll would leave the wall in place.
        wall.transform().Translate({-30 * kFrame, 0, 0});
        engine.Tick(kFrame);
    }
    ASSERT_TRUE(Crashed());
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(hero->currentClip(), hero->aniDieBackScene);
}

TEST_F(HeroCollisionTest, TwoStumblesFromFarCatchTheHeroOrCostTheBoard) {
    for (const bool board : {false, true}) {
        SCOPED_TRACE(board ? "with a hoverboard" : "without");
        StartOver();
        Modules::useSkis = board;
        // 20 units apart, so they are met one at a time: the first scroll of 7.5 units takes the
        // first from 4 to -3.5 and leaves the second at 16.5, and the next 20 units bring that one
        // to -3.5 too.
        for (const float z : {4.0f, 24.0f}) {
            AddObstacle(-1.8f, 1.8f, 0, 0.5f, z, 0.5f).typeBarrier = TypeBarrier::slowSpeed;
        }
        Scroll(0.3f);
        EXPECT_EQ(Modules::distanceEnemy, 1);
        EXPECT_FALSE(Crashed());
        moving.front()->SetActive(false);  // passed
        Scroll(0.8f);
        EXPECT_EQ(Crashed(), !board);
        // Without a board the chaser goes 2, 1, 0 and catches the hero. With one, the second
        // stumble uses up the board instead and the chaser is back at 2.
        EXPECT_EQ(Modules::distanceEnemy, board ? 2 : 0);
        EXPECT_EQ(hero->statusHero, board ? StatusHero::run : StatusHero::fallC);
        EXPECT_FALSE(Modules::useSkis);
    }
}

TEST_F(HeroCollisionTest, FrontalCrashOnABoardClearsTheObstaclesAround) {
    Modules::useSkis = true;
    Modules::speedGame = 0.5f;  // the cleared radius is rangeReborn × speedGame = 50
    AddObstacle(-1.8f, 1.8f, 0, 4, 3);
    // When the first obstacle is hit, after about 3 units of scrolling, this one is some 42 units
    // away and the next some 57, one on either side of the radius of 50.
    const GameObject& near = AddObstacle(3.2f, 6.8f, 0, 4, 45).gameObject();
    const GameObject& far = AddObstacle(3.2f, 6.8f, 0, 4, 60).gameObject();
    BarrierInformation& staying = AddObstacle(-6.8f, -3.2f, 0, 4, 20);
    // At 20 it lies well inside the radius, so this flag is what keeps it.
    staying.neverDestroy = true;
    Scroll(0.3f);
    EXPECT_FALSE(Crashed());
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_FALSE(moving.front()->activeSelf()) << "the obstacle hit is cleared";
    EXPECT_FALSE(near.activeSelf());
    EXPECT_TRUE(far.activeSelf());
    EXPECT_TRUE(staying.gameObject().activeSelf());
}

TEST_F(HeroCollisionTest, CrashOnTheBonusRoadDoesNotEndTheRun) {
    Modules::useBonus = true;
    // Takes the place of the bonus road service and records the type it is given; starting at -1
    // tells a call that never came from one with type 1.
    struct Drop final : NoBonusRoad {
        int typeAni = -1;
        void SetDownBonusRoad(HeroController&, int type) override { typeAni = type; }
    } dropped;
    Services().bonusRoad = &dropped;
    AddObstacle(-1.8f, 1.8f, 0, 4, 3);
    Scroll(0.3f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(dropped.typeAni, 1);
}

TEST_F(HeroCollisionTest, EachCrashKindWaitsItsTimeBeforeTheOffer) {
    struct Case {
        TypeFalling kind;
        StatusHero status;
        float delay;
    };
    const Case cases[] = {{TypeFalling::front, StatusHero::fallA, 1},
                          {TypeFalling::back, StatusHero::fallA, 1},
                          {TypeFalling::backScene, StatusHero::fallB, 2},
                          {TypeFalling::policeCatch, StatusHero::fallC, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        StartOver();
        // Created after StartOver, which would clear it away with the rest of the scene.
        Modules::panelCrackGlass = &GameObject::Create("panelCrackGlass");
        Modules::panelCrackGlass->SetActive(false);
        // Called directly, so the kind comes from the table and no contact is needed.
        hero->ColliderWithBarrier(c.kind);
        EXPECT_EQ(hero->statusHero, c.status);
        EXPECT_TRUE(Crashed());
        // Brackets the delay from both sides: for 1 second, 57 frames must leave the box closed,
        // and 6 more, at 1.05 seconds, must find it open.
        Run(c.delay - 0.05f);
        EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
        Run(0.1f);
        EXPECT_TRUE(Modules::mesSaveMeBox->activeSelf());
        EXPECT_TRUE(saveMe->mesShow);
        EXPECT_EQ(Modules::panelCrackGlass->activeSelf(), c.kind == TypeFalling::backScene);
        if (c.kind == TypeFalling::policeCatch) {
            EXPECT_EQ(Modules::distanceEnemy, 0);
        }
    }
}

TEST_F(HeroCollisionTest, ShippedObstaclesAreSurvivedTheWayTheyAreMeant) {
    enum class Move { none, jump, roll };
    struct Case {
        const char* prefab;
        Move move;
        bool crash;
        float heightAfter;  // where the hero's feet are once the obstacle's start has passed
    };
    const Case cases[] = {
        {"BarrierLow", Move::jump, false, 0},   {"BarrierLow", Move::none, true, 0},
        {"BarrierLow", Move::roll, true, 0},    {"BarrierHigh", Move::roll, false, 0},
        {"BarrierHigh", Move::none, true, 0},   {"BarrierHigh", Move::jump, true, 0},
        {"BlockFull", Move::jump, true, 0},     {"TrainStatic", Move::none, true, 0},
        {"TrainRamp", Move::none, false, 4.5f}, {"SlowBags", Move::none, false, 0},
    };
    Assets::SetRoot(QV_TEST_ASSETS);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.prefab << " move " << static_cast<int>(c.move));
        StartOver();
        const GameObject* prefab = SceneData::Prefab(std::string("obstacles/") + c.prefab);
        ASSERT_NE(prefab, nullptr);
        GameObject& obstacle = Instantiate(*prefab);
        obstacle.SetActive(true);
        const float length = obstacle.GetComponent<BarrierController>()->lengthBarrier;
        // The position is the obstacle's middle, so adding half the length puts its start at z = 8
        // for a prefab of any length.
        obstacle.transform().SetPosition({0, 0, 8 + length / 2});
        moving.push_back(&obstacle);
        // 0.32 seconds until the start arrives. The jump comes after 10 frames, with about 3.8
        // units left, and the roll after 13, with about 2.6 left.
        const float meet = 8.0f / kTrackSpeed;
        if (c.move == Move::jump) {
            Scroll(meet - 0.15f);
            hero->MoveUp(false);
        } else if (c.move == Move::roll) {
            Scroll(meet - 0.1f);
            hero->MoveDown(false);
        }
        Scroll(0.5f);
        EXPECT_EQ(Crashed(), c.crash);
        // Only survivors have their height checked, so heightAfter has no effect in the crash
        // rows. The extra half second gives time to land or to be up on the 4.5 high top.
        if (!c.crash) {
            Scroll(0.5f);
            EXPECT_FALSE(Crashed());
            EXPECT_NEAR(Position().y, c.heightAfter, 0.3f);
        }
    }
}

// The obstacle run into stays where it stopped, inside the hero's box, and the solver pushes against it: the hero
// keeps to z = 0 whatever it touches.
TEST_F(HeroCollisionTest, TheHeroStaysOnItsLineAfterACrash) {
    for (const bool jumping : {false, true}) {
        SCOPED_TRACE(jumping ? "crashed in the air" : "crashed running");
        StartOver();
        AddObstacle(-1.8f, 1.8f, 0, 6.5f, 3).typeFalling = TypeFalling::front;
        if (jumping) hero->MoveUp(false);
        float furthest = 0;
        for (int frame = 0; frame < 180; ++frame) {
            // One frame per call, so the drift is sampled in each of the 180 frames and a brief
            // push cannot go unnoticed.
            Scroll(kFrame);
            furthest = std::max(furthest, std::abs(Position().z));
        }
        EXPECT_TRUE(Crashed());
        EXPECT_LT(furthest, 1e-3f);
    }
}

TEST_F(HeroCollisionTest, RevivalCancelsAPendingOffer) {
    hero->ColliderWithBarrier(TypeFalling::front);
    Run(0.5f);
    // Half a second in, before the 1 second delay of a front crash is over; the next second takes
    // the clock to 1.5, past the moment the offer was due.
    ASSERT_TRUE(Modules::HandleReborn());
    Run(1.0f);
    EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// A fall out of the world ends the run, in play and after the balloon ride alike, so no fall lasts for ever.
TEST_F(HeroCollisionTest, AFallOutOfTheWorldEndsTheRunAlsoAfterTheBalloonRide) {
    for (const StatusGame status : {StatusGame::play, StatusGame::flyScene}) {
        SCOPED_TRACE(static_cast<int>(status));
        StartOver();
        // Set after StartOver, whose SetUp puts the status back to play.
        Modules::statusGame = status;
        heroObject->transform().SetPosition({5, -60, 0});
        Run(0.1f);
        EXPECT_EQ(Modules::statusGame, StatusGame::over);
    }
}

// The revival's burst and the board's absorbed crash play where the hero stands, though they are objects of
// the scene, away from it, and not of the hero.
TEST_F(HeroCollisionTest, BurstsPlayWhereTheHeroStands) {
    const auto burst = [](const char* name) {
        GameObject& object = GameObject::Create(name);
        // About 8.7 units from the origin, where the hero runs, so a burst that is not moved fails
        // the distance check.
        object.transform().SetPosition({5, 5, 5});
        object.SetActive(false);
        GameObject& sparks = GameObject::Create("Sparks");
        sparks.transform().SetParent(&object.transform(), false);
        ParticleEmitter& emitter = sparks.AddComponent<ParticleEmitter>();
        emitter.playOnAwake = false;
        emitter.burst = 8;
        emitter.looping = false;
        object.AddComponent<PlayParticle>();
        return &object;
    };
    struct Case {
        const char* name;
        // The address of the Modules pointer, not its value, because the object it will hold is
        // made only after StartOver.
        GameObject** field;
        std::function<void()> play;
    };
    const std::vector<Case> cases = {
        {"board", &Modules::parSkisCollider,
         [this] {
             Modules::useSkis = true;
             AddObstacle(-1.8f, 1.8f, 0, 4, 3);
             Scroll(0.3f);
         }},
        {"revival", &Modules::parReborn,
         [this] {
             hero->ColliderWithBarrier(TypeFalling::front);
             Modules::totalKey = 1;
             // ASSERT returns from the function it stands in, here the lambda, so after a failure
             // the loop's own checks still run.
             ASSERT_TRUE(Modules::HandleReborn());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        *c.field = burst(c.name);
        c.play();
        EXPECT_TRUE((*c.field)->activeSelf());
        EXPECT_TRUE((*c.field)->GetComponentInChildren<ParticleEmitter>()->IsPlaying());
        EXPECT_NEAR(((*c.field)->transform().position() - Position()).magnitude(), 0, 0.5f);
    }
}

}  // namespace
}  // namespace qv::testing
