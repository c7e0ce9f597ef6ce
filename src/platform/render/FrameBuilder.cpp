/*
 * Turns the renderer's registered cameras, meshes, skies, light and particle emitters into flat
 * FrameData. Build handles all the cameras in order of depth, BuildView a single one, and both go
 * through AddView. For each camera AddView fills in the view's settings, collects the visible
 * meshes into items_, sorts and merges them into batches, and then adds the particles. Views share
 * the frame's arrays and refer to their part by first index and count. Batches point at meshes and
 * at texture names held by the components, so these must stay in place while the frame is in use.
 */
#include "platform/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkyBackdrop.h"
#include "platform/render/ViewFrustum.h"

namespace qv {
namespace {

constexpr float kNightBrightness = 0.45f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// The sun direction has unit length. Elevation 0 and azimuth 0 give +z, azimuth 90 turns it to +x,
// and elevation 90 points it straight up.
FrameData::Sky SkyOf(const SkyBackdrop& sky) {
    const float elevation = Radians(sky.sunElevation);
    const float azimuth = Radians(sky.sunAzimuth);
    return {sky.topColor,
            sky.bottomColor,
            sky.sunColor,
            sky.cloudColor,
            {std::cos(elevation) * std::sin(azimuth), std::sin(elevation), std::cos(elevation) * std::cos(azimuth)},
            Radians(sky.sunSize),
            sky.cloudAmount,
            Radians(sky.cloudElevation),
            Radians(sky.rotation)};
}

// The light's forward is negated, so the direction points from the scene towards the light.
// Intensity scales the colour without a clamp, so 0.8 at intensity 2 becomes 1.6; ambient is
// passed on unscaled.
FrameData::DirectionalLight LightOf(const Light* light) {
    if (light == nullptr) return {};
    const Color color = light->color;
    const float intensity = light->intensity;
    return {-light->transform().forward(),
            {color.r * intensity, color.g * intensity, color.b * intensity, 1},
            light->ambient};
}

// Textures are compared by text because each renderer holds its own string. Colour, emission and
// lighting may differ within a batch, as they travel with each instance.
bool SameBatch(const FrameData::Batch& batch, const MeshData* mesh, const std::string* texture, bool transparent) {
    return batch.mesh == mesh && batch.transparent == transparent && *batch.texture == *texture;
}

void BeginFrame(Renderer& renderer, FrameData& frame) {
    frame.Clear();
    frame.light = LightOf(renderer.lights().first());
}

}  // namespace

void FrameBuilder::BuildView(Renderer& renderer, const Camera& camera, FrameData& frame) {
    BeginFrame(renderer, frame);
    // With false here, the colour is cleared only when the camera draws into a texture.
    AddView(renderer, camera, false, frame);
}

void FrameBuilder::Build(Renderer& renderer, FrameData& frame) {
    BeginFrame(renderer, frame);
    frame.overlays.assign(renderer.Overlays().begin(), renderer.Overlays().end());
    // A copy is sorted, which leaves the renderer's own list in its order.
    cameras_.assign(renderer.cameras().items().begin(), renderer.cameras().items().end());
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    bool windowCleared = false;
    for (const Camera* camera : cameras_) {
        const bool onWindow = camera->targetTexture() == nullptr;
        // Only the first window camera clears the window, so later ones draw over its picture. For
        // window, texture, window the flags passed are true, false, false, and AddView clears for
        // the texture in any case.
        AddView(renderer, *camera, onWindow && !windowCleared, frame);
        windowCleared = windowCleared || onWindow;
    }
}

void FrameBuilder::AddView(Renderer& renderer, const Camera& camera, bool firstOnWindow, FrameData& frame) {
    FrameData::View view;
    view.target = camera.targetTexture();
    view.clearColor = view.target != nullptr || firstOnWindow;
    // Width over height of whatever is drawn into: a canvas of 480 by 800 gives 0.6.
    view.aspect = view.target != nullptr
                      ? static_cast<float>(view.target->width()) / static_cast<float>(view.target->height())
                      : static_cast<float>(frame.canvasWidth) / static_cast<float>(frame.canvasHeight);
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix(view.aspect);
    view.position = camera.transform().position();
    view.background = camera.clearColor;
    view.fogColor = camera.fogColor;
    view.fogStart = camera.fogStart;
    view.fogEnd = camera.fogEnd;
    view.heightFogDensity = camera.heightFogDensity;
    // Must be set before CollectMeshes, whose frustum takes the curvature into account.
    if (const CurvedWorld* bend = renderer.curvedWorlds().first(); bend != nullptr && CurvedWorld::IsEnabled()) {
        view.curvature = {bend->curvatureX, bend->curvatureY};
    }
    // The first sky on a layer this camera sees wins; the others are ignored.
    for (const SkyBackdrop* sky : renderer.skies().items()) {
        if (!camera.SeesLayer(sky->gameObject().layer())) continue;
        view.hasSky = true;
        view.sky = SkyOf(*sky);
        break;
    }
    CollectMeshes(renderer, camera, view);
    AppendBatches(frame, view);
    AddParticles(renderer, camera, frame, view);
    // Added last, because the steps above write the batch ranges into this local copy.
    frame.views.push_back(view);
}

void FrameBuilder::CollectMeshes(Renderer& renderer, const Camera& camera, FrameData::View& view) {
    items_.clear();
    const Vector3 eye = view.position;
    const Vector3 forward = camera.transform().forward();
    const ViewFrustum frustum(view.projection * view.view, eye, view.curvature);
    std::uint32_t order = 0;
    for (MeshRenderer* meshRenderer : renderer.meshRenderers().items()) {
        const GameObject& object = meshRenderer->gameObject();
        if (!camera.SeesLayer(object.layer())) continue;
        const Transform& pose = object.transform();
        const Matrix4x4 model = pose.localToWorldMatrix();
        // The model matrix's third column is the object's z axis in the world, so its length is
        // the z scale that ResolveMesh receives.
        const Vector3 zAxis{model.at(0, 2), model.at(1, 2), model.at(2, 2)};
        const MeshData* mesh = meshRenderer->ResolveMesh(zAxis.magnitude());
        if (mesh == nullptr) continue;
        const Vector3 centre{model.at(0, 3), model.at(1, 3), model.at(2, 3)};
        const Vector3 scale = pose.lossyScale();
        // Half the diagonal of a unit cube is about 0.866, so this sphere encloses a mesh that
        // fits such a cube around its origin, however it is turned. The largest scale counts,
        // without its sign for mirrored objects: (1, -2, 4) gives 3.48. A larger mesh could vanish
        // while still partly in view.
        const float radius = 0.87f * std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
        const Vector3 offset = centre - eye;
        const float ahead = Vector3::Dot(offset, forward);
        // The cheap tests along the view direction come first. With farClip 400 and radius 3.48, a
        // centre 403 ahead is kept and one 404 ahead is dropped.
        if (ahead < -radius || ahead - radius > camera.farClip || !frustum.MayShow(centre, radius)) continue;
        const bool night = object.layer() == Layers::kNight;
        // The squared distance sorts like the real one and saves a root. The running order settles
        // ties, so objects at equal distance keep their sequence.
        items_.push_back({mesh,
                          &meshRenderer->texture,
                          meshRenderer->transparent,
                          offset.sqrMagnitude(),
                          order++,
                          {model, meshRenderer->color, std::clamp(meshRenderer->emission, 0.0f, 1.0f),
                           night ? kNightBrightness : 1.0f, meshRenderer->lit ? 1.0f : 0.0f, 0}});
    }
}

void FrameBuilder::AppendBatches(FrameData& frame, FrameData::View& view) {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Opaque items come before transparent ones, which have to blend over them.
        if (a.transparent != b.transparent) return b.transparent;
        // Far to near, as blending needs. Mesh and texture play no part here, so transparent items
        // merge only when they happen to be neighbours: A, B, A stays three batches.
        if (a.transparent) return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
        // The order of addresses has no meaning; it just brings equal meshes together so that they
        // can share a batch.
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (const int byTexture = a.texture->compare(*b.texture); byTexture != 0) return byTexture < 0;
        // Near to far, so that the depth test rejects hidden fragments before they are shaded.
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    view.firstBatch = static_cast<std::uint32_t>(frame.batches.size());
    for (const Item& item : items_) {
        const auto index = static_cast<std::uint32_t>(frame.instances.size());
        frame.instances.push_back(item.instance);
        // The size test keeps a view's first item from joining the last batch of the previous
        // view. Instances are appended in batch order, so raising the count is enough: A, A, B
        // gives A from 0 with 2 and B from 2 with 1.
        if (frame.batches.size() > view.firstBatch &&
            SameBatch(frame.batches.back(), item.mesh, item.texture, item.transparent)) {
            ++frame.batches.back().instanceCount;
            continue;
        }
        frame.batches.push_back({item.mesh, item.texture, item.transparent, index, 1});
    }
    view.batchCount = static_cast<std::uint32_t>(frame.batches.size()) - view.firstBatch;
}

// Each emitter with live particles that the camera sees gets one batch, in the order of the
// renderer's list and without sorting by distance. An emitter seen by two cameras is copied once
// for each.
void FrameBuilder::AddParticles(Renderer& renderer, const Camera& camera, FrameData& frame, FrameData::View& view) {
    view.firstParticleBatch = static_cast<std::uint32_t>(frame.particleBatches.size());
    for (const ParticleEmitter* emitter : renderer.particleEmitters().items()) {
        if (emitter->liveCount() == 0 || !camera.SeesLayer(emitter->gameObject().layer())) continue;
        const auto first = static_cast<std::uint32_t>(frame.particles.size());
        for (std::size_t i = 0; i < emitter->liveCount(); ++i) {
            const ParticleEmitter::Particle& particle = emitter->particle(i);
            frame.particles.push_back({particle.position, emitter->size, emitter->ColorAt(particle)});
        }
        // The count is what this emitter added: if the array grew from 10 to 25, the batch starts
        // at 10 and holds 15.
        frame.particleBatches.push_back(
            {&emitter->texture, first, static_cast<std::uint32_t>(frame.particles.size()) - first});
    }
    view.particleBatchCount = static_cast<std::uint32_t>(frame.particleBatches.size()) - view.firstParticleBatch;
}

}  // namespace qv
