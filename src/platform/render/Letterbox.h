#pragma once

#include <cmath>

namespace qv {

// The largest rectangle of the canvas's aspect centred in a window, in window pixels (origin bottom-left).
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;

    static Letterbox Fit(int windowWidth, int windowHeight, float canvasWidth, float canvasHeight) {
        if (windowWidth <= 0 || windowHeight <= 0 || canvasWidth <= 0 || canvasHeight <= 0) return {};
        const float scale = std::fmin(windowWidth / canvasWidth, windowHeight / canvasHeight);
        const int width = static_cast<int>(std::lround(canvasWidth * scale));
        const int height = static_cast<int>(std::lround(canvasHeight * scale));
        return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
    }
    float Scale(float canvasWidth) const { return canvasWidth > 0 ? static_cast<float>(width) / canvasWidth : 0; }
};

}  // namespace qv
