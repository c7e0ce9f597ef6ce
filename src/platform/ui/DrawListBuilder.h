#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/render/DrawList2D.h"
#include "platform/ui/Rect.h"

namespace qv {

// A texture as a draw command names it.
struct TextureRef {
    const Image* image = nullptr;  // nullptr: plain colour
    std::uint64_t version = 0;
};

// Appends quads and fans to a DrawList2D in canvas pixels (y down), merging consecutive geometry that
// shares a texture and clip rectangle into one command.
class DrawListBuilder {
public:
    explicit DrawListBuilder(DrawList2D& list) : list_(list) {}

    void Begin(float canvasWidth, float canvasHeight);

    // Clips what is added from now on to rect (canvas pixels); nullptr draws unclipped.
    void SetClip(const Rect* rect);
    // True when the clip leaves nothing visible: geometry is dropped.
    bool ClippedAway() const { return clipped_ && clip_.IsEmpty(); }
    // Multiplies the alpha of what is added from now on (the fades above a graphic).
    void SetAlpha(float alpha) { alpha_ = alpha; }

    void AddQuad(const Rect& rect, const Rect& uv, Color color, TextureRef texture);
    // A convex polygon as a fan around its first point; uvs has one entry per point.
    void AddFan(std::span<const Vector2> points, std::span<const Vector2> uvs, Color color, TextureRef texture);

    std::size_t vertexCount() const { return list_.vertices.size(); }
    // The vertices added since vertexCount() was first, for a modifier to rework.
    std::span<DrawList2D::Vertex> VerticesFrom(std::size_t first) {
        return std::span(list_.vertices).subspan(std::min(first, list_.vertices.size()));
    }

private:
    DrawList2D::Command& CommandFor(TextureRef texture, std::uint32_t indexCount);

    DrawList2D& list_;
    Rect clip_;
    bool clipped_ = false;
    float alpha_ = 1;
};

}  // namespace qv
