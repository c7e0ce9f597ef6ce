/*
 * Moves a content rectangle under a viewport by drag and by the glide that follows. Both go
 * through Scroll, which shifts the content, lets Clamp pull it back into bounds and stops the
 * velocity on a corrected axis. OnDrag measures that velocity and Update spends it once dragging_
 * is false. Both use unscaled time, so scrolling ignores the game's time scale.
 */
#include "platform/ui/ScrollArea.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/UiRect.h"

namespace qv {

namespace {

// Canvas units per second; a slower glide ends, since the decay alone would never quite reach
// zero.
constexpr float kStopSpeed = 1;

// The shift that brings a span [low, high) back over the viewport's [viewLow, viewHigh); a span shorter
// than the viewport is pinned to pinToHigh's side.
float Correction(float low, float high, float viewLow, float viewHigh, bool pinToHigh) {
    if (high - low <= viewHigh - viewLow) return pinToHigh ? viewHigh - high : viewLow - low;
    // The bounds are in order because the span is longer than the viewport. For content 20..180 in
    // a viewport 0..100 they are -80 and -20, so the shift is -20 and closes the gap at the low
    // side.
    return Mathf::Clamp(0, viewHigh - high, viewLow - low);
}

}  // namespace

void ScrollArea::VisitFields(FieldVisitor& visitor) {
    UiControl::VisitFields(visitor);
    visitor("content", content);
    visitor("horizontal", horizontal);
    visitor("vertical", vertical);
    visitor("inertia", inertia);
    visitor("decelerationRate", decelerationRate);
}

std::pair<bool, bool> ScrollArea::Clamp() {
    const UiRect* view = uiRect();
    if (content == nullptr || view == nullptr) return {false, false};
    const Rect viewport = view->rect();
    const Rect shown = content->ComputeIn(viewport);
    const float dx = Correction(shown.x, shown.xMax(), viewport.x, viewport.xMax(), false);
    const float dy = Correction(shown.y, shown.yMax(), viewport.y, viewport.yMax(), true);  // y up: top is high
    content->anchoredPosition.x += dx;
    content->anchoredPosition.y += dy;
    return {dx != 0, dy != 0};
}

void ScrollArea::Scroll(Vector2 canvasDelta) {
    if (content == nullptr) return;
    const Vector2 scale = content->parentScale();
    // The delta is in canvas units but anchoredPosition is in the parent's scaled space; the check
    // also avoids dividing by zero.
    if (horizontal && scale.x > 0) content->anchoredPosition.x += canvasDelta.x / scale.x;
    if (vertical && scale.y > 0) content->anchoredPosition.y += canvasDelta.y / scale.y;
    const auto [clampedX, clampedY] = Clamp();
    if (clampedX) velocity_.x = 0;
    if (clampedY) velocity_.y = 0;
}

void ScrollArea::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    Scroll(event.delta);
    const float seconds = Time::unscaledDeltaTime;
    // Averaging with the previous value smooths uneven frames: from rest, 8 units in 0.016 s give
    // 250 units per second.
    if (seconds > 0) velocity_ = velocity_ * 0.5f + event.delta * (0.5f / seconds);
}

void ScrollArea::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

// Catches content or a viewport that changed size without any scrolling.
void ScrollArea::BeforeLayout() { Clamp(); }

void ScrollArea::Update() {
    if (dragging_ || !inertia || velocity_.magnitude() < kStopSpeed) return;
    const float seconds = Time::unscaledDeltaTime;
    Scroll(velocity_ * seconds);
    // The power makes the decay independent of frame rate: at rate 0.135, a speed of 400 is 54
    // after one second, however many frames that took.
    velocity_ = velocity_ * std::pow(decelerationRate, seconds);
}

}  // namespace qv
