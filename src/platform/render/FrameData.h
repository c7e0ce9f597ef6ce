#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"

namespace qv {

struct DrawList2D;
struct MeshData;
class RenderTexture;

// Everything one frame draws, gathered from the scene by the renderer and handed to a backend.
struct FrameData {
    struct MeshInstance {
        Matrix4x4 model;
        Color color;
        float emission = 0;
        float brightness = 1;  // dimmed for night objects
        float lit = 1;
        float unused = 0;
    };
    struct ParticleInstance {
        Vector3 position;
        float size = 1;
        Color color;
    };
    // A run of instances that share a mesh and a texture, drawn with one call.
    struct Batch {
        const MeshData* mesh = nullptr;
        const std::string* texture = nullptr;  // never nullptr in a built frame; empty: untextured
        bool transparent = false;
        std::uint32_t firstInstance = 0;
        std::uint32_t instanceCount = 0;
    };
    struct ParticleBatch {
        const std::string* texture = nullptr;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Sky {
        Color top, bottom, sun, cloud;
        Vector3 sunDirection;
        float sunSize = 0;  // radians
        float cloudAmount = 0;
        float cloudElevation = 0;  // radians
        float rotation = 0;        // radians
    };
    struct View {
        RenderTexture* target = nullptr;  // nullptr: the window
        bool clearColor = true;           // else only depth (a later camera over the window)
        float aspect = 1;
        Matrix4x4 view;
        Matrix4x4 projection;
        Vector3 position;
        Color background;
        Color fogColor;
        float fogStart = 0, fogEnd = 0, heightFogDensity = 0;
        Vector2 curvature;  // bend per (100 units ahead)^2
        bool hasSky = false;
        Sky sky;
        std::uint32_t firstBatch = 0, batchCount = 0;
        std::uint32_t firstParticleBatch = 0, particleBatchCount = 0;
    };
    struct DirectionalLight {
        Vector3 towardsLight{0.3f, 0.8f, -0.5f};
        Color color = Color::white();
        Color ambient = Color::Rgb(100, 106, 120);
    };

    int canvasWidth = 480;
    int canvasHeight = 800;
    DirectionalLight light;
    std::vector<View> views;
    std::vector<Batch> batches;
    std::vector<MeshInstance> instances;
    std::vector<ParticleBatch> particleBatches;
    std::vector<ParticleInstance> particles;
    std::vector<const DrawList2D*> overlays;

    void Clear() {
        views.clear();
        batches.clear();
        instances.clear();
        particleBatches.clear();
        particles.clear();
        overlays.clear();
    }
};

}  // namespace qv
