/*
 * Draws a FrameData with OpenGL and reads finished pictures back. Build sets up programs, buffers
 * and caches once; Draw then uploads the frame's instances, draws its views in order, copies the
 * multisampled scene to the window and puts the overlays on top. A view goes either to a render
 * texture, whose GPU target is made on first use, or to the letterboxed part of the window. The
 * drawing steps share GL state and the sizes and letterbox that Draw computes first, so they
 * depend on being called in its order. Present is separate, which leaves room to read the screen
 * before the swap.
 */
#include "platform/render/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/device/Log.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/DriverAllocationScope.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderTexture.h"

namespace qv {
namespace {

// Sixteen floats of matrix, four of colour and four parameters; padding or a new field would shift
// what the attribute pointers read.
static_assert(sizeof(FrameData::MeshInstance) == 24 * sizeof(float), "the instance layout is read by the shader");
// Position and size share the first four floats and the colour takes the other four, so two
// attributes of four floats cover a particle.
static_assert(sizeof(FrameData::ParticleInstance) == 8 * sizeof(float), "the particle layout is read by the shader");
static_assert(sizeof(DrawList2D::Vertex) == 8 * sizeof(float), "the overlay vertex layout is read by the shader");

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Replaces the buffer's whole content and leaves it bound. For an index buffer, the binding also
// lands in whichever vertex array is bound, so the right one must be bound first.
void Upload(GLenum kind, GLuint buffer, std::size_t bytes, const void* data) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

// Clears the fourth column, which holds the camera's offset, and keeps the rotation: the sky turns
// with the camera but never comes nearer.
Matrix4x4 WithoutTranslation(Matrix4x4 view) {
    view.at(0, 3) = view.at(1, 3) = view.at(2, 3) = 0;
    return view;
}

// Swaps rows from the outside in through a one-row buffer. With three rows, 0 and 2 change places
// and row 1 stays; an empty image is left alone.
void FlipRows(Image& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * Image::BytesPerPixel(image.format);
    std::vector<std::uint8_t> row(rowBytes);
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* upper = image.pixels.data() + static_cast<std::size_t>(top) * rowBytes;
        std::uint8_t* lower = image.pixels.data() + static_cast<std::size_t>(bottom) * rowBytes;
        std::memcpy(row.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, row.data(), rowBytes);
    }
}

}  // namespace

GlRenderBackend::GlRenderBackend(std::unique_ptr<GlWindow> window) : window_(std::move(window)) {}

// Takes over the window. On failure it returns nullptr with the reason in error, and the window is
// destroyed along with the half-built backend.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::unique_ptr<GlWindow> window, std::string& error) {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(std::move(window)));
    if (!backend->Build(error)) return nullptr;
    return backend;
}

bool GlRenderBackend::Build(std::string& error) {
    [[maybe_unused]] const DriverAllocationScope untracked;
    window_->MakeCurrent();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    rendererName_ = name != nullptr ? name : "";
    software_ = RenderQuality::IsSoftwareRenderer(rendererName_);
    // The chain stops at the first program that fails, so error keeps that program's message.
    if (!meshProgram_.Build("mesh", glsl::kMeshVertex, glsl::kMeshFragment, error) ||
        !perVertexMeshProgram_.Build("per-vertex mesh", glsl::kPerVertexMeshVertex, glsl::kPerVertexMeshFragment,
                                     error) ||
        !skyProgram_.Build("sky", glsl::kSkyVertex, glsl::kSkyFragment, error) ||
        !particleProgram_.Build("particle", glsl::kParticleVertex, glsl::kParticleFragment, error) ||
        !overlayProgram_.Build("overlay", glsl::kOverlayVertex, glsl::kOverlayFragment, error)) {
        return false;
    }
    glGenBuffers(1, &instanceBuffer_);
    // The sky is drawn without vertex data, but a core profile still wants a vertex array bound
    // for a draw call.
    glGenVertexArrays(1, &emptyArray_);

    glGenVertexArrays(1, &particleArray_);
    glBindVertexArray(particleArray_);
    glGenBuffers(1, &particleBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    constexpr GLsizei particleStride = sizeof(FrameData::ParticleInstance);
    for (GLuint attribute = 0; attribute < 2; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, particleStride,
                              ByteOffset(static_cast<std::size_t>(attribute) * 16));
        // Advances once per particle instead of once per vertex, so the four corners of a quad see
        // the same values.
        glVertexAttribDivisor(attribute, 1);
    }

    glGenVertexArrays(1, &overlayArray_);
    glBindVertexArray(overlayArray_);
    glGenBuffers(1, &overlayVertices_);
    glGenBuffers(1, &overlayIndices_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_);
    // Stored in the overlay array, so binding that array later brings the index buffer with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIndices_);
    // An overlay vertex has 32 bytes: two floats at 0, two at 8 and four at 16.
    constexpr GLsizei overlayStride = sizeof(DrawList2D::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, overlayStride, ByteOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, overlayStride, ByteOffset(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, overlayStride, ByteOffset(16));
    glBindVertexArray(0);

    // The cache keeps the buffer's name, so the instance buffer has to be generated before this.
    meshes_ = std::make_unique<GlMeshCache>(instanceBuffer_);
    textures_ = std::make_unique<GlTextureCache>();
    if (const GLenum failure = glGetError(); failure != GL_NO_ERROR) {
        error = "OpenGL setup failed with error " + std::to_string(failure);
        return false;
    }
    return true;
}

// Everything that owns GL objects is released here by hand, while the window still exists and its
// context is current; the mesh cache's destructor makes GL calls too.
GlRenderBackend::~GlRenderBackend() {
    window_->MakeCurrent();
    for (const auto& [texture, target] : targets_) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.color);
        glDeleteRenderbuffers(1, &target.depth);
    }
    ReleaseScene();
    meshes_.reset();
    textures_.reset();
    const GLuint buffers[] = {instanceBuffer_, particleBuffer_, overlayVertices_, overlayIndices_};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {emptyArray_, particleArray_, overlayArray_};
    glDeleteVertexArrays(3, arrays);
}

// Draws into the back buffer without showing it. Sizes and letterbox come first because the scene
// buffers, the views and the overlays are all laid out from them.
void GlRenderBackend::Draw(const FrameData& frame) {
    [[maybe_unused]] const DriverAllocationScope untracked;
    window_->MakeCurrent();
    window_->DrawableSize(windowWidth_, windowHeight_);
    letterbox_ = Letterbox::Fit(windowWidth_, windowHeight_, static_cast<float>(frame.canvasWidth),
                                static_cast<float>(frame.canvasHeight));
    UploadInstances(frame);
    PrepareScene(RenderQuality::SamplesOn(software_));
    perVertexShading_ = RenderQuality::PerVertexShadingOn(software_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor box and the depth mask, so both are reset before it. Clearing the
    // whole window to black also gives the bars beside the letterbox their colour.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, windowWidth_, windowHeight_);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const FrameData::View& view : frame.views) {
        BeginView(view);
        DrawMeshes(view, frame, false);
        // After the opaque meshes, so the sky shades only the pixels they left uncovered.
        if (view.hasSky) DrawSky(view);
        // Blended surfaces mix with what is already there, so they follow the opaque meshes and
        // the sky.
        DrawMeshes(view, frame, true);
        DrawParticles(view, frame);
    }
    // Has to come before the overlays: they go straight to the window, and the copy would paint
    // over them.
    ResolveScene();
    DrawOverlays(frame);
    textures_->EndFrame();
    glBindVertexArray(0);
    drawn_ = true;
}

void GlRenderBackend::Present() { window_->Swap(); }

// Uploads the instances of all views in one go; batches later pick their part by first index.
void GlRenderBackend::UploadInstances(const FrameData& frame) {
    Upload(GL_ARRAY_BUFFER, instanceBuffer_, frame.instances.size() * sizeof(FrameData::MeshInstance),
           frame.instances.data());
    Upload(GL_ARRAY_BUFFER, particleBuffer_, frame.particles.size() * sizeof(FrameData::ParticleInstance),
           frame.particles.data());
}

// Rebuilds the multisampled buffers only when the window size or sample count changes. With one
// sample or an empty window no buffers are made, but the request is still stored, so the next
// frame returns early.
void GlRenderBackend::PrepareScene(int samples) {
    if (samples == scene_.samples && windowWidth_ == scene_.width && windowHeight_ == scene_.height) return;
    ReleaseScene();
    scene_ = {0, 0, 0, windowWidth_, windowHeight_, samples};
    if (samples <= 1 || windowWidth_ <= 0 || windowHeight_ <= 0) return;
    glGenRenderbuffers(1, &scene_.color);
    glBindRenderbuffer(GL_RENDERBUFFER, scene_.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, windowWidth_, windowHeight_);
    glGenRenderbuffers(1, &scene_.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, scene_.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, windowWidth_, windowHeight_);
    glGenFramebuffers(1, &scene_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scene_.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene_.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("the driver cannot draw with " + std::to_string(samples) + " samples per pixel; drawing without");
        ReleaseScene();
        scene_.width = windowWidth_;
        scene_.height = windowHeight_;
        // Remembered as asked for, so that the failure is not retried and logged every frame.
        scene_.samples = samples;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// May be called with nothing allocated, since OpenGL ignores the name 0 when deleting. Zeroing the
// names tells ResolveScene that there is nothing to copy; size and sample count are left as they
// are.
void GlRenderBackend::ReleaseScene() {
    glDeleteFramebuffers(1, &scene_.framebuffer);
    glDeleteRenderbuffers(1, &scene_.color);
    glDeleteRenderbuffers(1, &scene_.depth);
    scene_.framebuffer = scene_.color = scene_.depth = 0;
}

void GlRenderBackend::ResolveScene() {
    if (scene_.framebuffer == 0) return;
    const int x0 = letterbox_.x, y0 = letterbox_.y, x1 = x0 + letterbox_.width, y1 = y0 + letterbox_.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Resolving a multisampled buffer needs source and destination rectangles of the same size,
    // hence the same corners twice. Copying the letterbox alone keeps the black bars.
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Binds the view's destination and clears it. A render texture is filled from corner to corner; a
// window view stays inside the letterbox.
void GlRenderBackend::BeginView(const FrameData::View& view) {
    int x = letterbox_.x, y = letterbox_.y, width = letterbox_.width, height = letterbox_.height;
    if (view.target != nullptr) {
        const Target& target = TargetFor(*view.target);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        x = y = 0;
        width = target.width;
        height = target.height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer());
    }
    glViewport(x, y, width, height);
    // The viewport does not limit glClear, so without the scissor box the background would spill
    // into the bars.
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color background = view.background;
    glClearColor(background.r, background.g, background.b, background.a);
    // Depth is cleared in both cases, or meshes of an earlier view could hide those of this one.
    glClear(view.clearColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    // Left on, the box would also cut off the later copy of the scene to the window.
    glDisable(GL_SCISSOR_TEST);
}

// Expects the program to be in use already, as uniforms are written to the current one.
void GlRenderBackend::SetSceneUniforms(const GlProgram& program, const FrameData::View& view,
                                       const FrameData& frame) const {
    // Reads right to left: world to camera first, then camera to clip space.
    program.Set("uViewProjection", view.projection * view.view);
    program.Set("uCameraPosition", view.position);
    program.Set("uEye", view.position);
    program.Set("uCurvature", view.curvature);
    program.Set("uFogColor", view.fogColor);
    program.Set("uFogRange", Vector2{view.fogStart, view.fogEnd});
    program.Set("uHeightFog", view.heightFogDensity);
    // The direction need not come with unit length: the default (0.3, 0.8, -0.5) is about 0.99
    // long.
    program.Set("uLightDirection", frame.light.towardsLight.normalized());
    program.Set("uLightColor", frame.light.color);
    program.Set("uAmbient", frame.light.ambient);
    program.Set("uTexture", 0);
}

void GlRenderBackend::DrawSky(const FrameData::View& view) {
    const FrameData::Sky& sky = view.sky;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The sky is tested against the meshes' depth but writes none. GL_LEQUAL also accepts a
    // fragment at exactly the cleared depth of 1, which GL_LESS would reject.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    skyProgram_.Use();
    // The inverse leads from clip space back to world directions, which is how a pixel finds the
    // part of the sky it looks at.
    skyProgram_.Set("uInverseRotationProjection", (view.projection * WithoutTranslation(view.view)).Inverse());
    skyProgram_.Set("uTop", sky.top);
    skyProgram_.Set("uBottom", sky.bottom);
    skyProgram_.Set("uSun", sky.sun);
    skyProgram_.Set("uSunDirection", sky.sunDirection);
    skyProgram_.Set("uSunSize", sky.sunSize);
    skyProgram_.Set("uCloud", sky.cloud);
    skyProgram_.Set("uCloudAmount", sky.cloudAmount);
    skyProgram_.Set("uCloudElevation", sky.cloudElevation);
    skyProgram_.Set("uRotation", sky.rotation);
    glBindVertexArray(emptyArray_);
    // Three vertices without attributes: the vertex shader has to place them by their number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// Called twice per view, once for each value of transparent. Each pass walks the same batch range
// and skips the other kind, so the order set by the builder survives within a pass.
void GlRenderBackend::DrawMeshes(const FrameData::View& view, const FrameData& frame, bool transparent) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind outwards in a left-handed world; the view's mirror makes front faces clockwise.
    glFrontFace(GL_CW);
    const GlProgram& program = perVertexShading_ ? perVertexMeshProgram_ : meshProgram_;
    program.Use();
    SetSceneUniforms(program, view, frame);
    glActiveTexture(GL_TEXTURE0);
    for (std::uint32_t i = 0; i < view.batchCount; ++i) {
        // Views share one batch list: firstBatch 5 with batchCount 3 means batches 5, 6 and 7.
        const FrameData::Batch& batch = frame.batches[view.firstBatch + i];
        if (batch.transparent != transparent) continue;
        if (batch.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces are still hidden by nearer opaque ones, but leave no depth
            // themselves, so they cannot block blended things drawn after them.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        glBindTexture(GL_TEXTURE_2D, textures_->ForAsset(*batch.texture));
        // Get must come before the array is bound: on first use it uploads the mesh, which changes
        // the buffer binding and ends with no array bound.
        const GlMeshCache::Entry& mesh = meshes_->Get(*batch.mesh);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // The draw call counts instances from 0, so the pointers are moved instead. For
        // firstInstance 10 they start at byte 960, and instance 0 of the call reads element 10.
        GlMeshCache::PointInstancesAt(batch.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
    }
    // The last batch may have switched depth writes off, and a depth clear would then do nothing.
    glDepthMask(GL_TRUE);
}

// Draws camera-facing quads, tested against the scene's depth without writing to it. The depth
// comparison is the one DrawMeshes set just before.
void GlRenderBackend::DrawParticles(const FrameData::View& view, const FrameData& frame) {
    if (view.particleBatchCount == 0) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    particleProgram_.Use();
    SetSceneUniforms(particleProgram_, view, frame);
    const Matrix4x4& v = view.view;
    // The first two rows of the view's rotation are the camera's right and up axes in world space;
    // the shader needs them to spread the quads.
    particleProgram_.Set("uCameraRight", Vector3{v.at(0, 0), v.at(0, 1), v.at(0, 2)});
    particleProgram_.Set("uCameraUp", Vector3{v.at(1, 0), v.at(1, 1), v.at(1, 2)});
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glActiveTexture(GL_TEXTURE0);
    for (std::uint32_t i = 0; i < view.particleBatchCount; ++i) {
        const FrameData::ParticleBatch& batch = frame.particleBatches[view.firstParticleBatch + i];
        particleProgram_.Set("uTextured", batch.texture->empty() ? 0 : 1);
        glBindTexture(GL_TEXTURE_2D, textures_->ForAsset(*batch.texture));
        constexpr GLsizei stride = sizeof(FrameData::ParticleInstance);
        const std::size_t base = batch.first * sizeof(FrameData::ParticleInstance);
        // Both pointers move to the batch's first particle: for first 3, position and size start
        // at byte 96 and the colour at 112.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(base));
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(base + 16));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
    }
    glDepthMask(GL_TRUE);
}

// Draws the 2D lists in order over the finished picture, each list scaled from its own canvas to
// the letterbox.
void GlRenderBackend::DrawOverlays(const FrameData& frame) {
    if (frame.overlays.empty()) return;
    // The last view may have left a render texture's framebuffer bound, as ResolveScene returns
    // early when there is no multisampled scene.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(letterbox_.x, letterbox_.y, letterbox_.width, letterbox_.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that an opaque background stays opaque: 0.5 over 1 gives 0.5 +
    // 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlayProgram_.Use();
    overlayProgram_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    // Bound before the uploads below, because the index buffer binding belongs to the array.
    glBindVertexArray(overlayArray_);
    for (const DrawList2D* list : frame.overlays) {
        // The canvas size is divided by below, so a list without a positive one is skipped.
        if (list->indices.empty() || list->canvasWidth <= 0 || list->canvasHeight <= 0) continue;
        overlayProgram_.Set("uCanvasSize", Vector2{list->canvasWidth, list->canvasHeight});
        Upload(GL_ARRAY_BUFFER, overlayVertices_, list->vertices.size() * sizeof(DrawList2D::Vertex),
               list->vertices.data());
        Upload(GL_ELEMENT_ARRAY_BUFFER, overlayIndices_, list->indices.size() * sizeof(std::uint32_t),
               list->indices.data());
        // One factor serves both axes: a letterbox 720 wide over a canvas of 480 gives 1.5.
        const float scale = static_cast<float>(letterbox_.width) / list->canvasWidth;
        for (const DrawList2D::Command& command : list->commands) {
            // Skips a command that is empty or runs past the index list: first 298 and count 6
            // need 304 indices, too many for a list of 300.
            if (command.indexCount == 0 ||
                static_cast<std::size_t>(command.firstIndex) + command.indexCount > list->indices.size()) {
                continue;
            }
            const DrawList2D::ClipRect& clip = command.clip;
            // A clip rectangle without area means no clipping, not that nothing is shown.
            if (clip.width > 0 && clip.height > 0) {
                glEnable(GL_SCISSOR_TEST);
                // Clip rectangles count down from the top, glScissor up from the bottom. On a
                // canvas 800 high, y 100 and height 50 give 650, which at scale 1.5 is 975 pixels
                // above the letterbox's lower edge.
                const float fromBottom = list->canvasHeight - clip.y - clip.height;
                glScissor(letterbox_.x + static_cast<GLint>(std::floor(clip.x * scale)),
                          letterbox_.y + static_cast<GLint>(std::floor(fromBottom * scale)),
                          static_cast<GLsizei>(std::ceil(clip.width * scale)),
                          static_cast<GLsizei>(std::ceil(clip.height * scale)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // A command without an image still gets a texture to sample, so one program serves
            // both kinds.
            const GLuint texture = command.texture != nullptr
                                       ? textures_->ForImage(*command.texture, command.textureVersion)
                                       : textures_->white();
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                           ByteOffset(command.firstIndex * sizeof(std::uint32_t)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Finds the GPU side of a render texture, or makes it at the texture's current size. The entry is
// keyed by address and stays until ForgetTarget or the destructor removes it.
const GlRenderBackend::Target& GlRenderBackend::TargetFor(const RenderTexture& texture) {
    auto found = targets_.find(&texture);
    if (found != targets_.end()) return found->second;
    Target target{0, 0, 0, texture.width(), texture.height()};
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would count as
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // A target that fails is logged but stored all the same, so the message comes once per texture
    // and not every frame.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("a render texture of " + std::to_string(target.width) + "x" + std::to_string(target.height) +
                   " cannot be drawn into");
    }
    return targets_.emplace(&texture, target).first->second;
}

// Drops the GPU side of a render texture; one that was never drawn into has none, and the call
// does nothing. Drawing into the texture again makes a new target.
void GlRenderBackend::ForgetTarget(const RenderTexture& texture) {
    const auto found = targets_.find(&texture);
    if (found == targets_.end()) return;
    window_->MakeCurrent();
    glDeleteFramebuffers(1, &found->second.framebuffer);
    glDeleteTextures(1, &found->second.color);
    glDeleteRenderbuffers(1, &found->second.depth);
    targets_.erase(found);
}

// Fills image with the pixels, top row first. The context is made current here because a read can
// come outside Draw.
bool GlRenderBackend::ReadFramebuffer(GLuint framebuffer, int width, int height, Image& image,
                                      PixelFormat format) const {
    window_->MakeCurrent();
    image.width = width;
    image.height = height;
    image.format = format;
    // The size follows from width, height and format, so those three are set first.
    image.pixels.resize(image.ExpectedSize());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The window is read from its back buffer, whose content is undefined after a swap, so a
    // screen read belongs between Draw and Present.
    glReadBuffer(framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    // By default rows are padded to multiples of 4 bytes: an rgb8 row 3 pixels wide would take 12
    // bytes, not 9, and overrun the tightly packed image.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, format == PixelFormat::rgb8 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    FlipRows(image);
    // The check comes last, so on false the image already has its new size and format, but its
    // pixels cannot be relied on.
    return glGetError() == GL_NO_ERROR;
}

// Uses the window size measured by the last Draw, and fails with a log entry when there was none
// or the window had no area.
bool GlRenderBackend::ReadScreen(Image& image, PixelFormat format) {
    if (!drawn_ || windowWidth_ <= 0 || windowHeight_ <= 0) {
        Log::Error("the screen cannot be read before a frame is drawn");
        return false;
    }
    return ReadFramebuffer(0, windowWidth_, windowHeight_, image, format);
}

bool GlRenderBackend::ReadTarget(const RenderTexture& texture, Image& image, PixelFormat format) {
    // Targets are made when a view first draws into a texture, so a missing entry means there is
    // no picture to read.
    const auto found = targets_.find(&texture);
    if (found == targets_.end()) {
        Log::Error("RenderTexture::ReadPixels: nothing has been drawn into this texture");
        return false;
    }
    return ReadFramebuffer(found->second.framebuffer, found->second.width, found->second.height, image, format);
}

}  // namespace qv
