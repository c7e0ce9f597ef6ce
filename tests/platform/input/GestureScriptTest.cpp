/*
 * Plays scripted swipes, taps and keys through a real engine and swipe detector and checks what
 * comes out at the far end. A command receives a RecordingSession and calls its Advance to let
 * time pass; Advance ticks the engine, asks the detector about each frame and adds up the
 * gestures. The commands answer with an empty string on success and with a message otherwise.
 */
#include <gtest/gtest.h>

#include "platform/input/GestureScript.h"
#include "platform/input/Input.h"
#include "platform/input/SwipeDetector.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace qv {
namespace {

// Runs engine frames and reads them the way the main page does, counting what it saw.
class RecordingSession final : public ScriptSession {
public:
    void Advance(float seconds) override {
        const double until = Time::unscaledTimeExact + seconds;
        // The body runs before the test of the clock, so even an advance of zero seconds gives
        // injected input one frame to arrive in.
        do {
            engine_.Tick(GestureScript::kStepSeconds);
            // This must follow Tick, which begins the input frame whose presses and releases are
            // read here.
            const SwipeGestures frame = detector_.Update(Time::time);
            if (frame.swipe != Swipe::none) swipes.push_back(frame.swipe);
            doubleTaps += frame.doubleTap ? 1 : 0;
            taps += frame.tap ? 1 : 0;
            backKeys += Input::GetBackKeyDown() ? 1 : 0;
            if (Input::GetPointerDown()) lastPress = Input::pointerPressPosition();
        } while (Time::unscaledTimeExact + 1e-6 < until);
    }
    nlohmann::json& report() override { return report_; }
    nlohmann::json Dump(const std::string&) override { return {}; }

    std::vector<Swipe> swipes;
    int doubleTaps = 0;
    int taps = 0;
    int backKeys = 0;
    Vector2 lastPress;

private:
    Engine engine_;
    SwipeDetector detector_;
    nlohmann::json report_;
};

TEST(GestureScriptTest, SwipeCommandsFireOneSwipeEach) {
    const struct {
        const char* direction;
        Swipe swipe;
    } cases[] = {{"left", Swipe::left}, {"right", Swipe::right}, {"up", Swipe::up}, {"down", Swipe::down}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        RecordingSession session;
        EXPECT_EQ(GestureScript::Swipe(session, {c.direction}), "");
        // Comparing the whole list also catches a second swipe from the same command.
        EXPECT_EQ(session.swipes, std::vector<Swipe>{c.swipe});
        EXPECT_EQ(session.taps, 0);
    }
}

TEST(GestureScriptTest, TapsDoubleTapsAndKeys) {
    RecordingSession session;
    EXPECT_EQ(GestureScript::Tap(session, {}), "");
    // Without arguments the tap lands at the middle of a 480 by 800 screen.
    EXPECT_EQ(session.lastPress, (Vector2{240, 400}));
    EXPECT_EQ(GestureScript::Tap(session, {"10", "20.5"}), "");
    EXPECT_EQ(session.lastPress, (Vector2{10, 20.5f}));
    EXPECT_EQ(session.taps, 2);
    // The count starts afresh, so the checks below depend only on the commands that follow.
    session.doubleTaps = 0;
    session.Advance(0.5f);  // the taps above are forgotten
    EXPECT_EQ(GestureScript::DoubleTap(session, {}), "");
    EXPECT_EQ(session.doubleTaps, 1);
    EXPECT_EQ(GestureScript::Key(session, {"escape"}), "");
    EXPECT_EQ(GestureScript::Key(session, {"Space"}), "");
    // Escape counts as the back key, while Space raises the double taps from 1 to 2 because the
    // detector treats it as that gesture.
    EXPECT_EQ(session.backKeys, 1);
    EXPECT_EQ(session.doubleTaps, 2);
    EXPECT_TRUE(session.swipes.empty());
}

TEST(GestureScriptTest, MalformedCommandsSayWhatIsWrong) {
    RecordingSession session;
    EXPECT_NE(GestureScript::Swipe(session, {"sideways"}), "");
    EXPECT_NE(GestureScript::Swipe(session, {}), "");
    EXPECT_NE(GestureScript::Tap(session, {"10"}), "");
    EXPECT_NE(GestureScript::Tap(session, {"10", "abc"}), "");
    // 1e99 is a well-formed number but lies beyond the range of a float.
    EXPECT_NE(GestureScript::Tap(session, {"1e99", "0"}), "");
    EXPECT_NE(GestureScript::Key(session, {"nosuchkey"}), "");
    EXPECT_NE(GestureScript::Key(session, {}), "");
    EXPECT_EQ(session.taps + session.doubleTaps + static_cast<int>(session.swipes.size()), 0);
}

TEST(GestureScriptTest, KeyNamesFollowSdl) {
    EXPECT_EQ(GestureScript::KeyFromName("escape"), SDLK_ESCAPE);
    EXPECT_EQ(GestureScript::KeyFromName("LEFT"), SDLK_LEFT);
    EXPECT_EQ(GestureScript::KeyFromName("w"), SDLK_w);
    EXPECT_EQ(GestureScript::KeyFromName(""), SDLK_UNKNOWN);
}

}  // namespace
}  // namespace qv
