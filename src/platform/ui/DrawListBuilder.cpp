/*
 * Turns quads and polygons into vertices, indices and draw commands of one DrawList2D. Begin
 * empties the list for a new frame; SetClip and SetAlpha then hold for every later shape until
 * changed. AddQuad passes its four corners to AddFan, which asks CommandFor for a command before
 * appending the geometry.
 */
#include "platform/ui/DrawListBuilder.h"

namespace qv {

namespace {

bool SameClip(const DrawList2D::ClipRect& a, const DrawList2D::ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void DrawListBuilder::Begin(float canvasWidth, float canvasHeight) {
    list_.Clear();
    list_.canvasWidth = canvasWidth;
    list_.canvasHeight = canvasHeight;
    clipped_ = false;
    alpha_ = 1;
}

void DrawListBuilder::SetClip(const Rect* rect) {
    clipped_ = rect != nullptr;
    if (rect != nullptr) clip_ = *rect;
}

// Must run before the shape's indices are appended, because a new command takes the current index
// count as its firstIndex. Only the last command can be extended, which keeps the drawing order:
// two quads in a row with the same texture, version and clip become one command of 12 indices,
// while another texture between them gives three commands.
DrawList2D::Command& DrawListBuilder::CommandFor(TextureRef texture, std::uint32_t indexCount) {
    DrawList2D::ClipRect clip;
    if (clipped_) clip = {clip_.x, clip_.y, clip_.width, clip_.height};
    if (!list_.commands.empty()) {
        DrawList2D::Command& last = list_.commands.back();
        if (last.texture == texture.image && last.textureVersion == texture.version && SameClip(last.clip, clip)) {
            last.indexCount += indexCount;
            return last;
        }
    }
    DrawList2D::Command command;
    command.texture = texture.image;
    command.textureVersion = texture.version;
    command.clip = clip;
    command.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    command.indexCount = indexCount;
    list_.commands.push_back(command);
    return list_.commands.back();
}

void DrawListBuilder::AddQuad(const Rect& rect, const Rect& uv, Color color, TextureRef texture) {
    if (ClippedAway() || rect.IsEmpty()) return;
    const Vector2 points[4] = {
        {rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    AddFan(points, uvs, color, texture);
}

void DrawListBuilder::AddFan(std::span<const Vector2> points, std::span<const Vector2> uvs, Color color,
                             TextureRef texture) {
    if (ClippedAway() || alpha_ <= 0 || points.size() < 3 || uvs.size() != points.size()) return;
    color.a *= alpha_;
    const auto triangles = static_cast<std::uint32_t>(points.size() - 2);
    CommandFor(texture, triangles * 3);
    const auto base = static_cast<std::uint32_t>(list_.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) list_.vertices.push_back({points[i], uvs[i], color});
    // Indices are offset by base, the vertex count before this shape. A quad with base 8 gives the
    // triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 0; i < triangles; ++i) {
        list_.indices.push_back(base);
        list_.indices.push_back(base + i + 1);
        list_.indices.push_back(base + i + 2);
    }
}

}  // namespace qv
