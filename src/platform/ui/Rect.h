/*
 * Plain rectangle arithmetic for layout and hit tests, where the far edges are derived from
 * position and size, not stored.
 */
#pragma once

#include <algorithm>

#include "platform/math/Vector3.h"

namespace qv {

// An axis-aligned rectangle: x, y is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 point) const {
        // Near edges are inside and far edges outside, so a point on the border of two touching
        // rectangles belongs to one of them.
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    static constexpr Rect Intersect(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::min(a.xMax(), b.xMax());
        const float bottom = std::min(a.yMax(), b.yMax());
        // Disjoint inputs give a zero size, not a negative one: spans 0..10 and 20..30 yield x 20,
        // width 0, which IsEmpty reports.
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace qv
