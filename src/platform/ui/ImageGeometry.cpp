/*
 * Computes the shapes of filled and nine-sliced images as plain geometry, with no state between
 * calls. LinearFill cuts a rectangle, RadialFill builds a fan of points and Sliced splits both the
 * rectangle and its texture area. UvAt gives the texture coordinate for any point of such a shape.
 */
#include "platform/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/math/Mathf.h"

namespace qv {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Screen angle (y down, so increasing angles turn clockwise) of each origin's edge midpoint.
float OriginAngle(int origin) {
    switch (origin) {
        case 1:
            return 0;  // right
        case 2:
            return -std::numbers::pi_v<float> / 2;  // top
        case 3:
            return std::numbers::pi_v<float>;  // left
        default:
            return std::numbers::pi_v<float> / 2;  // bottom
    }
}

// Where the ray from the centre at angle meets the rectangle's edge.
Vector2 EdgePoint(const Rect& rect, float angle) {
    const Vector2 centre = rect.center();
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    const float halfWidth = rect.width * 0.5f;
    const float halfHeight = rect.height * 0.5f;
    const float tx = std::abs(dx) > 1e-6f ? halfWidth / std::abs(dx) : INFINITY;
    const float ty = std::abs(dy) > 1e-6f ? halfHeight / std::abs(dy) : INFINITY;
    // The ray leaves through whichever side it reaches first. In a 100 x 50 rectangle at angle 0,
    // tx is 50 and ty is infinite, so the result is the midpoint of the right side; the infinities
    // stand in for a division by almost zero.
    const float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

}  // namespace

Rect ImageGeometry::LinearFill(const Rect& rect, FillMethod method, int origin, float amount) {
    amount = Mathf::Clamp01(amount);
    Rect filled = rect;
    if (method == FillMethod::horizontal) {
        filled.width = rect.width * amount;
        if (origin == 1) filled.x = rect.xMax() - filled.width;
    } else {
        filled.height = rect.height * amount;
        // With y 10, height 100 and amount 0.25, the filled part is 25 high and starts at 110 - 25
        // = 85, so it grows upwards from the bottom edge.
        if (origin == 0) filled.y = rect.yMax() - filled.height;  // bottom is the larger y
    }
    return filled;
}

void ImageGeometry::RadialFill(const Rect& rect, float amount, int origin, bool clockwise,
                               std::vector<Vector2>& points) {
    points.clear();
    amount = Mathf::Clamp01(amount);
    if (amount <= 0 || rect.IsEmpty()) return;
    const float start = OriginAngle(origin);
    const float direction = clockwise ? 1.0f : -1.0f;
    const float sweep = amount * kTurn;
    const Vector2 centre = rect.center();
    const std::array<Vector2, 4> corners{
        {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}}};
    // Corners inside the sweep, ordered by how far along the sweep they lie.
    std::array<std::pair<float, Vector2>, 4> inside{};
    std::size_t insideCount = 0;
    for (const Vector2& corner : corners) {
        const float angle = std::atan2(corner.y - centre.y, corner.x - centre.x);
        // Distance from the start in the turning direction, brought into 0 to one turn; the two
        // added turns keep fmod's argument positive. For a square filled clockwise from the
        // bottom, the bottom-left corner is at 3/4 pi and the start at 1/2 pi, so it lies 1/4 pi
        // along and is included once amount exceeds 1/8.
        const float along = std::fmod(direction * (angle - start) + 2 * kTurn, kTurn);
        if (along > 0 && along < sweep) inside[insideCount++] = {along, corner};
    }
    // Insertion sort: at most four corners (std::sort here trips GCC's array-bounds check).
    for (std::size_t i = 1; i < insideCount; ++i) {
        for (std::size_t j = i; j > 0 && inside[j].first < inside[j - 1].first; --j)
            std::swap(inside[j], inside[j - 1]);
    }
    // The fan needs its points in sweep order: centre, start, corners passed, end. A full turn
    // gives seven points, with start and end at the same place up to rounding.
    points.push_back(centre);
    points.push_back(EdgePoint(rect, start));
    for (std::size_t i = 0; i < insideCount; ++i) points.push_back(inside[i].second);
    points.push_back(EdgePoint(rect, start + direction * sweep));
}

ImageGeometry::NineSlice ImageGeometry::Sliced(const Rect& rect, const Rect& uv, float corner, Vector2 uvCorner) {
    // Corners shrink to half the shorter side so that they never overlap. A 20 x 100 rectangle
    // with corner 16 gets corners of 10, its middle column has no width, and six pieces remain;
    // the texture corners keep their full uvCorner and are squeezed.
    corner = std::min({corner, rect.width * 0.5f, rect.height * 0.5f});
    const std::array<float, 4> xs{rect.x, rect.x + corner, rect.xMax() - corner, rect.xMax()};
    const std::array<float, 4> ys{rect.y, rect.y + corner, rect.yMax() - corner, rect.yMax()};
    const std::array<float, 4> us{uv.x, uv.x + uvCorner.x, uv.xMax() - uvCorner.x, uv.xMax()};
    const std::array<float, 4> vs{uv.y, uv.y + uvCorner.y, uv.yMax() - uvCorner.y, uv.yMax()};
    NineSlice pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const Rect pieceUv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            if (!piece.IsEmpty()) pieces.quads[pieces.count++] = {piece, pieceUv};
        }
    }
    return pieces;
}

Vector2 ImageGeometry::UvAt(const Rect& rect, const Rect& uv, Vector2 point) {
    // A rectangle without width or height maps to the start of uv on that axis instead of dividing
    // by zero. Points outside rect are not clamped.
    const float u = rect.width > 0 ? (point.x - rect.x) / rect.width : 0;
    const float v = rect.height > 0 ? (point.y - rect.y) / rect.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

}  // namespace qv
