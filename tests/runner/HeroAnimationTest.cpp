/*
 * Checks which run animation the hero ends up with as boosters come and go. Most tests write the
 * animation state straight into the controller, call one of its change methods and then read the
 * result: typeAniRun for the kind of run, mesAniRunNow and currentClip() for what plays. SetUp
 * starts a run on ground first, so each test begins with a running hero.
 */
#include "runner/HeroFixture.h"

#include <string>

namespace qv::testing {
namespace {

class HeroAnimationTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        AddGround();
        StartRun();
    }
};

TEST_F(HeroAnimationTest, RunKindTransitions) {
    using K = TypeAniRun;
    // One row per change: the kind before, the call, the magnet flag during the call and the kind
    // expected after. The trampoline has no magnet variant, so runJumper stays runJumper when a
    // magnet is added.
    struct Case {
        K from;
        void (*change)(HeroController&);
        bool magnet;
        K to;
    } const cases[] = {
        {K::runNormal, [](HeroController& h) { h.SetAniAddMagnet(); }, false, K::runMagnet},
        {K::runSkis, [](HeroController& h) { h.SetAniAddMagnet(); }, false, K::runSkisMagnet},
        {K::runRocket, [](HeroController& h) { h.SetAniAddMagnet(); }, false, K::runRocketMagnet},
        {K::runCable, [](HeroController& h) { h.SetAniAddMagnet(); }, false, K::runCableMagnet},
        {K::runJumper, [](HeroController& h) { h.SetAniAddMagnet(); }, false, K::runJumper},
        {K::runSkisMagnet, [](HeroController& h) { h.SetAniRemoveMagnet(); }, false, K::runSkis},
        {K::runCableMagnet, [](HeroController& h) { h.SetAniRemoveMagnet(); }, false, K::runCable},
        {K::runSkisMagnet, [](HeroController& h) { h.SetAniRemoveSkis(); }, true, K::runMagnet},
        {K::runSkis, [](HeroController& h) { h.SetAniRemoveSkis(); }, false, K::runNormal},
        {K::runMagnet, [](HeroController& h) { h.SetAniAddSkis(); }, true, K::runSkisMagnet},
        {K::runNormal, [](HeroController& h) { h.SetAniAddRocket(); }, true, K::runRocketMagnet},
        {K::runNormal, [](HeroController& h) { h.SetAniAddCable(); }, false, K::runCable},
        {K::runMagnet, [](HeroController& h) { h.SetAniAddJumper(); }, true, K::runJumper},
        {K::runRocketMagnet, [](HeroController& h) { h.SetAniRemoveJumperRocketCable(); }, true, K::runMagnet},
    };
    for (const Case& c : cases) {
        // The flag goes in before the call because the change methods pick the variant from it:
        // from runNormal, SetAniAddRocket with the flag set gives runRocketMagnet.
        Modules::useMagnet = c.magnet;
        // Overwritten for each row, so no row depends on the one before it.
        hero->typeAniRun = c.from;
        c.change(*hero);
        EXPECT_EQ(hero->typeAniRun, c.to) << "from " << static_cast<int>(c.from);
    }
}

TEST_F(HeroAnimationTest, EndOfAMagnetJetpackPlaysNoFallClipAndABoardWithoutCallClipRunsAtOnce) {
    hero->typeAniRun = TypeAniRun::runRocketMagnet;
    hero->SetAniRun();
    hero->SetAniRemoveJumperRocketCable();
    // The jetpack's clip still plays after its removal, which shows that no fall clip was started
    // in between.
    EXPECT_EQ(hero->currentClip(), hero->aniRunRocketMagnet);
    // With no call clip to wait for, SetAniAddSkis has to switch to the board's run within the
    // same call.
    hero->aniCallSkis.clear();
    hero->typeAniRun = TypeAniRun::runNormal;
    hero->SetAniAddSkis();
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runSkis);
    EXPECT_EQ(hero->currentClip(), hero->aniRunSkis);
}

TEST_F(HeroAnimationTest, AJumpClipEndingInTheAirIsHeldUntilTheLanding) {
    hero->numSpeedAni = 30;  // the jump clip ends long before the hero comes down
    hero->MoveUp(true);
    const std::string jumpClip = hero->currentClip();
    ASSERT_GE(RunUntil([&] { return !hero->aniHero->IsPlaying(); }), 0);
    // Guards the premise: if the hero had already landed, the next check would say nothing about
    // holding the clip.
    ASSERT_FALSE(hero->doneJumpHero);
    Run(0.05f);
    EXPECT_EQ(hero->currentClip(), jumpClip);
    ASSERT_GE(RunUntil([&] { return hero->doneJumpHero && !hero->checkFalling; }), 0);
    EXPECT_EQ(hero->currentClip(), hero->aniRunNormal);
}

TEST_F(HeroAnimationTest, LaneChangeOnTheTrampolinePlaysNoClipAndMenuTimeIsLengthOverSpeed) {
    hero->typeAniRun = TypeAniRun::runJumper;
    hero->mesAniRunNow = TypeAniRun::runJumper;
    hero->SetAniMoveLeftRight(true);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runJumper);
    const float length = hero->aniHero->State(hero->aniIdleMenu)->length();
    EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniIdleMenu, 2.0f, true), length / 2.0f);
    // A speed of zero gives a duration of zero, not a division by zero.
    EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniIdleMenu, 0.0f, true), 0.0f);
}

}  // namespace
}  // namespace qv::testing
