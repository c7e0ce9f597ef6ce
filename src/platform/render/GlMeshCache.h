#pragma once

#include <map>

#include <epoxy/gl.h>

namespace qv {

struct MeshData;

// GPU buffers of the meshes drawn so far, one vertex array each, made on first use.
// Each array also points its per-instance attributes (3..8) at the shared instance buffer.
class GlMeshCache {
public:
    struct Entry {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
    };

    explicit GlMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const Entry& Get(const MeshData& mesh);
    // Points the instance attributes of the bound array at the instance with that index.
    static void PointInstancesAt(std::size_t firstInstance);

private:
    Entry Upload(const MeshData& mesh) const;

    GLuint instanceBuffer_;
    std::map<const MeshData*, Entry> entries_;
};

}  // namespace qv
