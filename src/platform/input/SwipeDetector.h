#pragma once

#include "platform/math/Vector3.h"

namespace qv {

enum class Swipe { none, left, right, up, down };

// What one frame of input meant.
struct SwipeGestures {
    Swipe swipe = Swipe::none;
    bool doubleTap = false;
    bool tap = false;  // the pointer was released without a swipe
};

// Swipes and double taps from Input, the way the main page reads a touch and its desktop mapping:
// - a drag fires one swipe per press, as soon as it goes past the threshold; the larger axis decides the
//   direction and a tie counts as vertical;
// - a press within doubleTapSeconds of the last single press and within doubleTapRadius of it is a double
//   tap (which forgets that press, so a third press is a new single one);
// - arrow keys and WASD are swipes, Space is a double tap.
// Distances are in pixels of the 480 × 800 reference screen and scale with the real screen size.
class SwipeDetector {
public:
    float minSwipeDistX = 50;
    float minSwipeDistY = 50;
    float doubleTapRadius = 10;  // reference pixels, scaled by the screen width
    float doubleTapSeconds = 0.25f;
    Vector2 referenceScreen{480, 800};

    // Reads this frame's input; call once a frame. now is the clock double taps are timed with.
    SwipeGestures Update(float now);
    // Forgets the press under way and the last tap.
    void Reset();

private:
    Swipe SwipeOfDrag(Vector2 position) const;
    bool IsDoubleTap(Vector2 press, float now) const;

    Vector2 pressPosition_;
    bool swipeArmed_ = false;
    bool hasLastTap_ = false;
    Vector2 lastTap_;
    float lastTapTime_ = 0;
};

}  // namespace qv
