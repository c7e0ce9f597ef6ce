/*
 * Turns one frame of Input into a swipe, a double tap or a tap. Update reads the keys first, then
 * asks IsDoubleTap about a press and SwipeOfDrag about a held or released pointer. swipeArmed_
 * links the frames: a press sets it, a drag past the threshold or the release clears it, and a
 * release that still finds it set is a tap.
 */
#include "platform/input/SwipeDetector.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/loop/Time.h"

namespace qv {
namespace {

struct KeySwipe {
    SDL_Keycode key;
    Swipe swipe;
};

constexpr KeySwipe kKeySwipes[] = {{SDLK_LEFT, Swipe::left}, {SDLK_a, Swipe::left}, {SDLK_RIGHT, Swipe::right},
                                   {SDLK_d, Swipe::right},   {SDLK_UP, Swipe::up},  {SDLK_w, Swipe::up},
                                   {SDLK_DOWN, Swipe::down}, {SDLK_s, Swipe::down}};

Swipe SwipeOfKeys() {
    // With several keys pressed in one frame, the earliest in the table wins.
    for (const KeySwipe& mapping : kKeySwipes) {
        if (Input::GetKeyDown(mapping.key)) return mapping.swipe;
    }
    return Swipe::none;
}

}  // namespace

Swipe SwipeDetector::SwipeOfDrag(Vector2 position) const {
    const float dx = position.x - pressPosition_.x;
    const float dy = position.y - pressPosition_.y;
    if (std::abs(dx) <= std::abs(dy)) {
        if (std::abs(dy) <= minSwipeDistY * Input::screenHeight() / referenceScreen.y) return Swipe::none;
        return dy > 0 ? Swipe::up : Swipe::down;
    }
    // On a screen 960 wide the threshold is 50 * 960 / 480 = 100 pixels, and a drag of exactly 100
    // is not yet a swipe.
    if (std::abs(dx) <= minSwipeDistX * Input::screenWidth() / referenceScreen.x) return Swipe::none;
    return dx > 0 ? Swipe::right : Swipe::left;
}

bool SwipeDetector::IsDoubleTap(Vector2 press, float now) const {
    const float radius = Input::screenWidth() / referenceScreen.x * doubleTapRadius;
    return hasLastTap_ && now - lastTapTime_ <= doubleTapSeconds + kTimeTolerance &&
           (press - lastTap_).magnitude() <= radius;
}

SwipeGestures SwipeDetector::Update(float now) {
    SwipeGestures gestures;
    gestures.swipe = SwipeOfKeys();
    gestures.doubleTap = Input::GetKeyDown(SDLK_SPACE);
    if (Input::GetPointerDown()) {
        const Vector2 press = Input::pointerPressPosition();
        if (IsDoubleTap(press, now)) {
            gestures.doubleTap = true;
            hasLastTap_ = false;
        } else {
            hasLastTap_ = true;
            lastTap_ = press;
            lastTapTime_ = now;
        }
        pressPosition_ = press;
        swipeArmed_ = true;
    }
    if (swipeArmed_ && (Input::GetPointer() || Input::GetPointerUp())) {
        const Swipe dragged = SwipeOfDrag(Input::pointerPosition());
        if (dragged != Swipe::none) {
            // A key's swipe takes precedence, but the drag is still used up.
            if (gestures.swipe == Swipe::none) gestures.swipe = dragged;
            swipeArmed_ = false;
        }
    }
    // Must follow the drag check, so that a press, drag and release within one frame give a swipe
    // and no tap.
    if (Input::GetPointerUp()) {
        gestures.tap = swipeArmed_;
        swipeArmed_ = false;
    }
    return gestures;
}

void SwipeDetector::Reset() {
    swipeArmed_ = false;
    hasLastTap_ = false;
}

}  // namespace qv
