/*
 * Feeds injected pointer and key input through the input layer into a SwipeDetector and checks
 * which swipes, taps and double taps come out. Frame is the one step of time: it applies the
 * pending input, moves a hand-kept clock on by 0.02 s and updates the detector, so no test depends
 * on real time. Drag builds a whole press, move and release from two such frames.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/SwipeDetector.h"

namespace qv {
namespace {

class SwipeDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // At this size one reference pixel is one screen pixel, so the 50-pixel threshold can be
        // read straight from the coordinates in most tests.
        Input::SetScreenSize(480, 800);
    }
    void TearDown() override {
        Input::Reset();
        // The screen size belongs to the static input layer, and one test changes it.
        Input::SetScreenSize(480, 800);
    }
    SwipeGestures Frame() {
        // Input has to be applied before the detector looks at it, or each gesture would show a
        // frame late.
        Input::BeginFrame();
        now_ += 0.02f;
        return detector_.Update(now_);
    }
    // Press at from, one frame later be at to, release a frame after; every swipe and tap seen.
    SwipeGestures Drag(Vector2 from, Vector2 to) {
        SwipeGestures seen;
        Input::InjectPointerDown(from.x, from.y);
        // The press and the move are both injected before the first frame; the release comes in
        // the second. A swipe is therefore seen in the first frame and a tap in the second, and
        // both are gathered into one result.
        for (const bool release : {false, true}) {
            if (release) Input::InjectPointerUp(to.x, to.y);
            else Input::InjectPointerMove(to.x, to.y);
            const SwipeGestures frame = Frame();
            if (frame.swipe != Swipe::none) seen.swipe = frame.swipe;
            seen.tap = seen.tap || frame.tap;
        }
        return seen;
    }

    SwipeDetector detector_;
    float now_ = 0;
};

TEST_F(SwipeDetectorTest, DragsPastTheThresholdSwipeByTheLargerAxis) {
    // The threshold must be passed, not just reached: 50 across is still a tap, 51 is a swipe. On
    // a tie such as 70,70 the vertical axis wins, and positive y is up.
    const struct {
        Vector2 to;
        Swipe swipe;
    } cases[] = {
        {{251, 0}, Swipe::right}, {{-51, 0}, Swipe::left},  {{0, 51}, Swipe::up},     {{0, -51}, Swipe::down},
        {{80, 60}, Swipe::right}, {{60, -80}, Swipe::down}, {{70, 70}, Swipe::up},    {{-70, -70}, Swipe::down},
        {{50, 0}, Swipe::none},   {{30, -40}, Swipe::none}, {{60, 10}, Swipe::right}, {{0, 0}, Swipe::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        // Every case presses at the same point shortly after the last one, so the detector must
        // forget the earlier press.
        detector_.Reset();
        const Vector2 start{200, 400};
        const SwipeGestures seen = Drag(start, start + c.to);
        EXPECT_EQ(seen.swipe, c.swipe);
        EXPECT_EQ(seen.tap, c.swipe == Swipe::none);  // a drag under the threshold is a tap
    }
}

TEST_F(SwipeDetectorTest, ThresholdsScaleWithTheScreen) {
    Input::SetScreenSize(1080, 1920);  // 50 reference pixels: 112.5 across, 120 along
    // A move of 112 falls short of 112.5 and 113 passes it; further down, 120 only equals the
    // vertical threshold and 121 passes it.
    EXPECT_EQ(Drag({500, 900}, {612, 900}).swipe, Swipe::none);
    EXPECT_EQ(Drag({500, 900}, {613, 900}).swipe, Swipe::right);
    EXPECT_EQ(Drag({500, 900}, {500, 1020}).swipe, Swipe::none);
    EXPECT_EQ(Drag({500, 900}, {500, 1021}).swipe, Swipe::up);
}

TEST_F(SwipeDetectorTest, OneSwipePerPress) {
    Input::InjectPointerDown(100, 100);
    Input::InjectPointerMove(200, 100);
    EXPECT_EQ(Frame().swipe, Swipe::right);
    // 200 pixels up is far past the threshold, but this press has already given its swipe.
    Input::InjectPointerMove(200, 300);
    EXPECT_EQ(Frame().swipe, Swipe::none);
    Input::InjectPointerUp(200, 300);
    const SwipeGestures release = Frame();
    EXPECT_EQ(release.swipe, Swipe::none);
    // A press that became a swipe must not also count as a tap when it ends.
    EXPECT_FALSE(release.tap);
}

TEST_F(SwipeDetectorTest, ArrowKeysWasdAndSpace) {
    const struct {
        SDL_Keycode key;
        Swipe swipe;
        // Space stands in for a double tap, and the Return row shows that an unmapped key gives
        // nothing.
        bool doubleTap;
    } cases[] = {{SDLK_LEFT, Swipe::left, false},  {SDLK_a, Swipe::left, false}, {SDLK_RIGHT, Swipe::right, false},
                 {SDLK_d, Swipe::right, false},    {SDLK_UP, Swipe::up, false},  {SDLK_w, Swipe::up, false},
                 {SDLK_DOWN, Swipe::down, false},  {SDLK_s, Swipe::down, false}, {SDLK_SPACE, Swipe::none, true},
                 {SDLK_RETURN, Swipe::none, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        Input::InjectKey(c.key);
        const SwipeGestures pressed = Frame();
        EXPECT_EQ(pressed.swipe, c.swipe);
        EXPECT_EQ(pressed.doubleTap, c.doubleTap);
        const SwipeGestures held = Frame();  // a held key does not repeat the gesture
        EXPECT_EQ(held.swipe, Swipe::none);
        EXPECT_FALSE(held.doubleTap);
    }
}

TEST_F(SwipeDetectorTest, DoubleTapNeedsTheSecondPressSoonAndClose) {
    const struct {
        float gapSeconds;
        float offset;  // pixels from the first press
        bool doubleTap;
    } cases[] = {{0.1f, 0, true}, {0.24f, 10, true}, {0.3f, 0, false}, {0.1f, 11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gapSeconds << "s " << c.offset << "px");
        detector_.Reset();
        EXPECT_FALSE(Drag({100, 100}, {100, 100}).swipe != Swipe::none);
        // Makes the gap run from press to press. With 0.24, the first press is seen at 0.02 and
        // the release at 0.04; adding 0.20 and the next Frame's 0.02 puts the second press at
        // 0.26, which is 0.24 later.
        now_ += c.gapSeconds - 0.04f;  // the first tap took two frames
        Input::InjectPointerDown(100 + c.offset, 100);
        EXPECT_EQ(Frame().doubleTap, c.doubleTap);
        Input::InjectPointerUp(100 + c.offset, 100);
        Frame();
    }
}

TEST_F(SwipeDetectorTest, AThirdTapAfterADoubleTapIsASingleOne) {
    // The presses are only 0.04 s apart on one spot, so the third is near enough to pair with the
    // second. It must not, because a double tap uses up both of its presses.
    bool doubled[3] = {};
    for (bool& seen : doubled) {
        Input::InjectPointerDown(100, 100);
        seen = Frame().doubleTap;
        Input::InjectPointerUp(100, 100);
        Frame();
    }
    EXPECT_FALSE(doubled[0]);
    EXPECT_TRUE(doubled[1]);
    EXPECT_FALSE(doubled[2]);
}

}  // namespace
}  // namespace qv
