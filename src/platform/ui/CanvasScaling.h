#pragma once

#include <algorithm>

#include "platform/math/Vector3.h"

namespace qv {

// How the reference canvas maps onto a screen: uniformly scaled to fit, centred, bars on the long side.
// Both screen and canvas points have y up.
struct CanvasScaling {
    float scale = 1;
    Vector2 offset;  // screen pixels of the canvas's bottom-left corner

    static CanvasScaling Fit(Vector2 reference, Vector2 screen) {
        if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return {};
        const float scale = std::min(screen.x / reference.x, screen.y / reference.y);
        return {scale, {(screen.x - reference.x * scale) * 0.5f, (screen.y - reference.y * scale) * 0.5f}};
    }
    Vector2 ScreenToCanvas(Vector2 screen) const {
        return {(screen.x - offset.x) / scale, (screen.y - offset.y) / scale};
    }
    Vector2 CanvasToScreen(Vector2 canvas) const { return {canvas.x * scale + offset.x, canvas.y * scale + offset.y}; }
};

}  // namespace qv
