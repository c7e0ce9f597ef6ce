#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace qv {

// Indexed triangles in model space; cross(b - a, c - a) of every triangle points out of the surface.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(positions.size()); }
    std::uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return vertexCount() - 1;
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
};

}  // namespace qv
