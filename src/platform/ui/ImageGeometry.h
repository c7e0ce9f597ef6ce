#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/ui/Rect.h"

namespace qv {

enum class ImageType { simple, sliced, filled };
enum class FillMethod { horizontal, vertical, radial360 };

// The shapes an image draws, in canvas pixels with y down. Fill origins: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
class ImageGeometry {
public:
    struct Quad {
        Rect rect;
        Rect uv;
    };
    // The pieces of a sliced image, held by value: images are sliced every frame and must not allocate.
    struct NineSlice {
        std::array<Quad, 9> quads{};
        std::size_t count = 0;
        std::span<const Quad> shown() const { return {quads.data(), count}; }
    };

    // The part of rect a horizontal or vertical fill of amount (0..1) covers.
    static Rect LinearFill(const Rect& rect, FillMethod method, int origin, float amount);
    // A pie of amount (0..1) of a full turn from the origin's edge midpoint, as a fan around the centre
    // (the first point); empty for amount 0.
    static void RadialFill(const Rect& rect, float amount, int origin, bool clockwise, std::vector<Vector2>& points);
    // Nine quads: fixed corners of `corner` pixels (uvCorner of the texture), stretched edges and centre;
    // empty pieces are left out.
    static NineSlice Sliced(const Rect& rect, const Rect& uv, float corner, Vector2 uvCorner);
    // The texture coordinate of a point of rect when uv covers the whole rect.
    static Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 point);
};

}  // namespace qv
