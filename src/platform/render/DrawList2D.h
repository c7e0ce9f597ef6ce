#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

struct Image;

// Textured, coloured triangles in canvas pixels (origin top-left, y down), grouped into commands that
// share a texture and a clip rectangle. The interface fills one per frame; the renderer draws it over
// the 3D view, scaled from the canvas to the window.
struct DrawList2D {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color color;
    };
    struct ClipRect {
        float x = 0, y = 0, width = 0, height = 0;  // zero size: no clipping
    };
    struct Command {
        const Image* texture = nullptr;    // nullptr: plain colour
        std::uint64_t textureVersion = 0;  // bumped by the owner whenever the image's pixels change
        ClipRect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    float canvasWidth = 480;
    float canvasHeight = 800;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Command> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace qv
