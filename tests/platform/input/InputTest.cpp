/*
 * Feeds Input with hand-built SDL events and with injected ones, then checks the state a game
 * would read. Pointer, key and text input waits until BeginFrame applies it, and the down and up
 * edges hold for that frame alone; a window resize takes effect at once. Input's state belongs to
 * the whole process, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/loop/Engine.h"

namespace qv {
namespace {

// The which field separates a real mouse from the copy SDL makes of a touch, which carries
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL reports touches as fractions of the window from 0 to 1, not as pixels, with y growing
// downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // The expected positions rest on this size: fingers are scaled by it, and window y is
        // turned over with its height.
        Input::SetScreenSize(480, 800);
    }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, EventsBecomeTheNextFramesStateAndEdgesLastOneFrame) {
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    EXPECT_FALSE(Input::GetPointerDown());  // not before the frame begins
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 600}));  // window y down, screen y up
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 300, 100));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{300, 700}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBothEdgesAndThePressPoint) {
    // Injected positions are already in screen space with y up, so 20 stays 20, unlike the y of a
    // window event.
    Input::InjectPointerDown(10, 20);
    Input::InjectPointerMove(50, 20);
    Input::InjectPointerUp(90, 20);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPressPosition(), (Vector2{10, 20}));
    EXPECT_EQ(Input::pointerPosition(), (Vector2{90, 20}));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointerAndTouchMouseCopiesAreIgnored) {
    // Half of 480 is 240, and a quarter of 800 is 200 from the top, which is 600 from the bottom.
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // The copy names the same spot as the finger, 240 across and 200 down, as it would for a real
    // touch.
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 240, 200, SDL_TOUCH_MOUSEID));
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    Input::HandleEvent(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{240, 600}));
    // Lifting the second finger must not release the pointer, which finger 7 still holds.
    Input::HandleEvent(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointer());
    // The release also moves the pointer: 0.75 of 480 is 360, and half of 800 is 400 from either
    // edge.
    Input::HandleEvent(Finger(SDL_FINGERUP, 7, 0.75f, 0.5f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{360, 400}));
}

TEST_F(InputTest, KeysRepeatsAndTheBackKey) {
    Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetKey(SDLK_ESCAPE));
    Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat is not a new press
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetKey(SDLK_ESCAPE));
    Input::HandleEvent(Key(SDL_KEYUP, SDLK_ESCAPE));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(SDLK_ESCAPE));
    EXPECT_FALSE(Input::GetKey(SDLK_ESCAPE));

    // Android's back button arrives under its own key code and has to count just as Escape does.
    Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
}

TEST_F(InputTest, InjectedKeyIsPressedForOneFrame) {
    Input::InjectKey(SDLK_SPACE);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(SDLK_SPACE));
    // No release was injected; the second frame brings it by itself.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(SDLK_SPACE));
    EXPECT_FALSE(Input::GetKey(SDLK_SPACE));
}

TEST_F(InputTest, TypedTextBelongsToOneFrameAndIsBounded) {
    Input::InjectText("héllo");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "héllo");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "");
    // size() counts bytes, so of the 5000 put in at most 1024 bytes may reach the frame.
    Input::InjectText(std::string(5000, 'x'));
    Input::BeginFrame();
    EXPECT_LE(Input::inputString().size(), 1024u);
}

TEST_F(InputTest, WindowResizeSetsTheScreenSize) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1080;
    resize.window.data2 = 1920;
    Input::HandleEvent(resize);
    // No BeginFrame is needed in between, because later events are converted with the new size.
    EXPECT_EQ(Input::screenWidth(), 1080);
    EXPECT_EQ(Input::screenHeight(), 1920);
}

TEST_F(InputTest, TheEngineTickBeginsTheInputFrame) {
    Engine engine;
    Input::InjectPointerDown(5, 5);
    engine.Tick(0.02f);
    EXPECT_TRUE(Input::GetPointerDown());
    // The second tick ends the down edge, yet the pointer stays held because nothing has released
    // it.
    engine.Tick(0.02f);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
}

}  // namespace
}  // namespace qv
