#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "core/HubState.h"
#include "core/Modules.h"
#include "frontend/pages/PageMainGame.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "runner/EnemyController.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

// Stands in for the hero: counts the hoverboards the double tap fires.
class BoardCounter final : public Behaviour {
    QV_COMPONENT(BoardCounter)

public:
    int boards = 0;
    const OperationTable& Operations() const override {
        // The key is the name a call by name looks up, so it has to match the one the page uses
        // for a double tap; the method's own name plays no part in the lookup.
        static const OperationTable table = OperationTable::Of<BoardCounter>({{"UseSkis", &BoardCounter::UseSkis}});
        return table;
    }
    void UseSkis() { ++boards; }
};

constexpr float kFrame = 1.0f / 60.0f;

class PageMainGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        InstallTestServices();
        Assets::SetRoot(QV_TEST_ASSETS);
        Input::Reset();
        // Thresholds scale from a 480 x 800 reference: 1080 / 480 = 2.25 across and 1920 / 800 =
        // 2.4 along, so 48 reference pixels become 108 and 115.2. The pixel numbers in the tests
        // hold only for this size.
        Input::SetScreenSize(1080, 1920);
        GameObject& camera = GameObject::Create("MainCamera");
        mainGame = &GameObject::Create("MainGame");
        menu = &GameObject::Create("Menu", &mainGame->transform());
        play = &GameObject::Create("Play", &mainGame->transform());
        page = &camera.AddComponent<PageMainGame>();
        page->containMainGame = mainGame;
        page->containUIMenu = menu;
        page->containUIPlay = play;
        // Dialogs start hidden, so one found active later was opened by the page.
        page->mesSetting = &Dialog("Setting");
        page->mesPauseGame = &Dialog("Pause");
        page->rateBox = &Dialog("Rate");
        Modules::UpdateValueSensitivity();
        engine.Tick(kFrame);  // Start: the menu of a first run
        Modules::mainCharacter = &GameObject::Create("FakeHero");
        boards = &Modules::mainCharacter->AddComponent<BoardCounter>();
    }
    void TearDown() override {
        Input::Reset();
        Input::SetScreenSize(480, 800);
        // The pause test leaves the scale at 0, which would freeze scaled time for the tests after
        // it.
        Time::timeScale = 1;
        HubState::Restore();
    }
    static GameObject& Dialog(const char* name) {
        GameObject& dialog = GameObject::Create(name);
        dialog.SetActive(false);
        return dialog;
    }
    // The frame between injection and handler lets the engine take in the pointer event before the
    // page reads it.
    void Down(Vector2 at) {
        Input::InjectPointerDown(at.x, at.y);
        engine.Tick(kFrame);
        page->InputButtonDown();
    }
    void Drag(Vector2 to) {
        Input::InjectPointerMove(to.x, to.y);
        engine.Tick(kFrame);
        page->InputButtonStay();
    }
    // Ends the touch through the page's handler alone; no pointer event is injected here.
    void Up() {
        engine.Tick(kFrame);
        page->InputButtonUp();
    }
    // Runs simulated time in whole frames, rounding up, without sleeping: 0.3 s is about 18
    // frames.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) engine.Tick(kFrame);
    }
    void PressKey(SDL_Keycode key) {
        Input::InjectKey(key);
        engine.Tick(kFrame);
        engine.Tick(kFrame);
    }
    // The swipe one drag from the centre fires; "" for none.
    std::string SwipeOf(Vector2 travel) {
        const Vector2 start{540, 960};
        Down(start);
        Drag(start + travel);
        // Read before Up, because the end of the touch resets oldSwipe to the empty string.
        const std::string swipe = page->oldSwipe;
        Up();
        // Outlasts the double-tap window, so the next call's touch at the same start point isn't
        // paired with this one.
        Wait(0.3f);
        return swipe;
    }

    Engine engine;
    PageMainGame* page = nullptr;
    GameObject* mainGame = nullptr;
    GameObject* menu = nullptr;
    GameObject* play = nullptr;
    BoardCounter* boards = nullptr;
};

// 1080 x 1920 with the default sensitivity 60: 48 reference pixels, 108 across and 115.2 along.
TEST_F(PageMainGameTest, SwipesPassTheirThresholdsScaledToTheScreen) {
    // The rows fit a threshold of 60 - 0.2 x sensitivity reference pixels: 0 gives 60 x 2.25 = 135
    // across, 60 gives 108 and 100 gives 40 x 2.25 = 90. Travel must exceed it, as exactly 108
    // fires nothing. Where both axes pass, as with 120,120, the vertical swipe wins.
    const struct {
        int sensitivity;
        Vector2 travel;
        const char* swipe;
    } cases[] = {
        {60, {108, 0}, ""},      {60, {108.5f, 0}, "right"}, {60, {-108.5f, 0}, "left"}, {60, {0, 115.2f}, ""},
        {60, {0, 115.5f}, "up"}, {60, {0, -115.5f}, "down"}, {60, {120, 120}, "up"},     {60, {-120, -120}, "down"},
        {0, {135, 0}, ""},       {0, {135.5f, 0}, "right"},  {100, {90, 0}, ""},         {100, {90.5f, 0}, "right"},
    };
    for (const auto& c : cases) {
        Modules::valueSensitivity = c.sensitivity;
        // The page works from a value derived from the sensitivity, so it must be recomputed after
        // each change.
        Modules::UpdateValueSensitivity();
        EXPECT_EQ(SwipeOf(c.travel), c.swipe)
            << "sensitivity " << c.sensitivity << " travel " << c.travel.x << "," << c.travel.y;
    }
}

TEST_F(PageMainGameTest, OneSwipePerTouch) {
    Down({540, 960});
    Drag({740, 960});
    EXPECT_EQ(page->oldSwipe, "right");
    // Both further drags, 400 pixels left and then 440 up, are long enough to swipe, yet the first
    // direction stands until the touch ends.
    Drag({340, 960});
    Drag({340, 1400});
    EXPECT_EQ(page->oldSwipe, "right");
    EXPECT_FALSE(page->firstSwipe);
    Up();
    EXPECT_EQ(page->oldSwipe, "");
}

// The radius is 1080 / 480 x 10 = 22.5 pixels; a double tap forgets the tap, so a third is a single one.
TEST_F(PageMainGameTest, DoubleTapWithinTheRadiusAndTimeFiresOneHoverboard) {
    // With the first tap at x 500, 522 is 22 pixels away and inside the radius, while 523 is 23
    // away and outside. The last row repeats the exact spot but comes too late.
    const struct {
        Vector2 second;
        float pause;
        int boards;
    } cases[] = {{{522, 500}, 0.1f, 1}, {{523, 500}, 0.1f, 0}, {{500, 500}, 0.3f, 0}};
    for (const auto& c : cases) {
        boards->boards = 0;
        Down({500, 500});
        Up();
        Wait(c.pause);
        Down(c.second);
        Up();
        EXPECT_EQ(boards->boards, c.boards) << c.second.x << " after " << c.pause << " s";
        Wait(0.3f);
    }
    boards->boards = 0;
    Down({500, 500});
    Down({500, 500});
    Down({500, 500});
    EXPECT_EQ(boards->boards, 1);
    // The third tap was stored as a new first tap, which is why its position is remembered again.
    EXPECT_EQ(page->oldTap.x, 500);
}

TEST_F(PageMainGameTest, TouchesFireNothingWhileTheGameIsPaused) {
    Down({540, 960});
    // The pause comes in mid-touch. The 360-pixel drag that follows is over three times the 108
    // needed, so distance can't be what stops the swipe.
    Time::timeScale = 0;
    engine.Tick(kFrame);
    Drag({900, 960});
    EXPECT_FALSE(page->firstSwipe);
    EXPECT_EQ(page->oldSwipe, "");
}

TEST_F(PageMainGameTest, TheBackKeyOpensSettingsInTheMenuAndPausesARun) {
    PressKey(SDLK_ESCAPE);
    EXPECT_TRUE(page->mesSetting->activeSelf());
    EXPECT_FALSE(page->mesPauseGame->activeSelf());
    PressKey(SDLK_ESCAPE);  // a dialog is shown: the page leaves the key to it
    EXPECT_FALSE(page->mesPauseGame->activeSelf());

    // Closed by hand, since a dialog left open would keep the key from the page.
    page->mesSetting->SetActive(false);
    Modules::statusGame = StatusGame::play;
    PressKey(SDLK_ESCAPE);
    EXPECT_TRUE(page->mesPauseGame->activeSelf());

    page->mesPauseGame->SetActive(false);
    // With this flag set the key opens neither dialog, although the run status is still play.
    Modules::startViewOnline = true;
    PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(page->mesPauseGame->activeSelf());
    EXPECT_FALSE(page->mesSetting->activeSelf());
}

TEST_F(PageMainGameTest, TheRatingRequestComesFromTheTwoHundredthLaunchWhileNotRated) {
    const struct {
        int launches;
        int rated;
        bool asked;
    } cases[] = {{199, 0, false}, {200, 0, true}, {500, 1, false}};
    for (const auto& c : cases) {
        Modules::totalUseGame = c.launches;
        Modules::clickRate = c.rated;
        page->ResetGame();
        Modules::mainCharacter = &GameObject::Create("FakeHero");
        // Gives a request that appears with a delay over a second of frames before the check.
        Wait(1.1f);
        EXPECT_EQ(page->rateBox->activeSelf(), c.asked) << c.launches << " launches";
        page->rateBox->SetActive(false);
    }
}

TEST_F(PageMainGameTest, SpaceIsADoubleTapDuringARun) {
    PressKey(SDLK_SPACE);
    EXPECT_EQ(boards->boards, 0);  // the run's layer is hidden in the menu
    play->SetActive(true);
    PressKey(SDLK_SPACE);
    EXPECT_EQ(boards->boards, 1);
}

TEST_F(PageMainGameTest, WithoutOnlineRacesTheOnlineButtonSaysSoForAMomentInThePlayersLanguage) {
    Modules::indexLanguage = 7;
    page->textButOnline = &GameObject::Create("TextOnline", &menu->transform()).AddComponent<Label>();
    // The label was attached after the page's Start, so the texts have to be applied again to
    // reach it.
    page->ChangeAllLanguage();
    page->ButtonOnlineClick();
    EXPECT_EQ(page->textButOnline->text, AllLanguages::Text("menuOnlineSoon", 7));
    EXPECT_EQ(page->textButOnline->font, AllLanguages::FontA());
    Wait(PageMainGame::kMessageSeconds + 0.1f);
    EXPECT_EQ(page->textButOnline->text, AllLanguages::Text("menuOnline", 7));
}

// The chaser waits in its idle pose on the menu and runs beside the hero through the start-of-run scene.
TEST_F(PageMainGameTest, TheChaserIdlesOnTheMenuAndRunsThroughTheIntro) {
    std::vector<std::string> errors;
    for (const char* clip : {"TestGuardIdle", "TestGuardRun"})
        ASSERT_TRUE(AnimationLibrary::AddClip({clip, 1, WrapMode::loop, {}, {}}, errors)) << errors.front();
    GameObject& chaser = GameObject::Create("EnemyLeft");
    chaser.SetActive(false);
    ClipPlayer& player = chaser.AddComponent<ClipPlayer>();
    player.clips = {"TestGuardIdle", "TestGuardRun"};
    EnemyController& controller = chaser.AddComponent<EnemyController>();
    controller.aniEnemy = &player;
    controller.aniIdleStart = "TestGuardIdle";
    controller.aniRun = "TestGuardRun";
    page->enemyLeft = &chaser;

    // Capturing starts before the characters are created, so the final check covers both page
    // calls.
    LogCapture log;
    page->CreateCharacters();
    ASSERT_NE(page->createEnemyLeft, nullptr);
    // The player looked at belongs to the chaser the page created, not to the inactive one
    // configured above.
    auto* placed = page->createEnemyLeft->GetComponent<ClipPlayer>();
    EXPECT_TRUE(placed->IsPlaying("TestGuardIdle"));
    EXPECT_FLOAT_EQ(placed->State("TestGuardIdle")->speed, 1);
    page->SetupCharacterStart();
    EXPECT_TRUE(placed->IsPlaying("TestGuardRun"));
    EXPECT_FLOAT_EQ(placed->State("TestGuardRun")->speed, 1);
    EXPECT_FALSE(log.Contains("reached no behaviour")) << log.Text();
    // The clip library is shared by the whole process, so the test clips must not stay behind.
    AnimationLibrary::Clear();
}

}  // namespace
}  // namespace qv::testing
