/*
 * Copies a mesh to the GPU the first time it is asked for and records how a draw call reads it.
 * Get looks meshes up by address and calls Upload on a miss, so data changed after that first call
 * is not picked up. To draw, a caller binds the returned vertex array and the instance buffer,
 * then calls PointInstancesAt. The GL context must be current for all of this, the destructor
 * included.
 */
#include "platform/render/GlMeshCache.h"

#include <vector>

#include "platform/render/FrameData.h"
#include "platform/render/MeshData.h"

namespace qv {
namespace {

constexpr GLuint kFirstInstanceAttribute = 3;
constexpr GLuint kInstanceAttributeCount = 6;  // four model columns, colour, parameters
// Position 3, normal 3, uv 2: a vertex takes 32 bytes, with the normal at byte 12 and the uv at
// byte 24.
constexpr GLsizei kVertexFloats = 8;

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (const auto& [mesh, entry] : entries_) {
        glDeleteVertexArrays(1, &entry.vertexArray);
        glDeleteBuffers(1, &entry.vertexBuffer);
        glDeleteBuffers(1, &entry.indexBuffer);
    }
}

const GlMeshCache::Entry& GlMeshCache::Get(const MeshData& mesh) {
    auto found = entries_.find(&mesh);
    if (found == entries_.end()) found = entries_.emplace(&mesh, Upload(mesh)).first;
    return found->second;
}

GlMeshCache::Entry GlMeshCache::Upload(const MeshData& mesh) const {
    std::vector<float> interleaved;
    interleaved.reserve(mesh.positions.size() * kVertexFloats);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3 p = mesh.positions[i];
        const Vector3 n = mesh.normals[i];
        // Missing uvs become zero, but normals have no such fallback: there must be one for each
        // position.
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    Entry entry;
    entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
    glGenVertexArrays(1, &entry.vertexArray);
    glBindVertexArray(entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = kVertexFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(6 * sizeof(float)));
    glGenBuffers(1, &entry.indexBuffer);
    // The vertex array remembers this binding, so it has to be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // glVertexAttribPointer captures the buffer bound at that moment, so the instance buffer must
    // replace the vertex buffer before PointInstancesAt.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint attribute = 0; attribute < kInstanceAttributeCount; ++attribute) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + attribute);
        glVertexAttribDivisor(kFirstInstanceAttribute + attribute, 1);
    }
    PointInstancesAt(0);
    glBindVertexArray(0);
    return entry;
}

void GlMeshCache::PointInstancesAt(std::size_t firstInstance) {
    constexpr GLsizei stride = sizeof(FrameData::MeshInstance);
    const std::size_t base = firstInstance * sizeof(FrameData::MeshInstance);
    for (GLuint attribute = 0; attribute < kInstanceAttributeCount; ++attribute) {
        // With 96 bytes per instance, attribute 4 (the colour) of instance 2 starts at 2 * 96 + 4
        // * 16 = byte 256.
        glVertexAttribPointer(kFirstInstanceAttribute + attribute, 4, GL_FLOAT, GL_FALSE, stride,
                              ByteOffset(base + static_cast<std::size_t>(attribute) * 4 * sizeof(float)));
    }
}

}  // namespace qv
