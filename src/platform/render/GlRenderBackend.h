/*
 * Declares the OpenGL back end and the GPU state it keeps between frames. Callers get an instance
 * from Create; Draw then fills the back buffer and the render targets, Present swaps, and the Read
 * calls copy pixels out. A render target is made when a view first draws into its texture and
 * lasts until ForgetTarget or the destructor.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "platform/render/FrameData.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/Letterbox.h"
#include "platform/render/RenderBackend.h"

namespace qv {

class GlWindow;

// Draws frames with OpenGL 3.3 core into a GlWindow (letterboxed to the canvas's aspect) and into
// render textures. Meshes are instanced: one draw call per batch.
class GlRenderBackend final : public RenderBackend {
public:
    // nullptr with the reason in error when the shaders cannot be built.
    static std::unique_ptr<GlRenderBackend> Create(std::unique_ptr<GlWindow> window, std::string& error);
    ~GlRenderBackend() override;

    bool drawsPixels() const override { return true; }
    void Draw(const FrameData& frame) override;
    void Present() override;
    bool ReadScreen(Image& image, PixelFormat format) override;
    bool ReadTarget(const RenderTexture& target, Image& image, PixelFormat format) override;
    void ForgetTarget(const RenderTexture& target) override;

    GlWindow& window() { return *window_; }
    // Where the canvas sits in the window as last drawn.
    const Letterbox& letterbox() const { return letterbox_; }

private:
    // The GL objects behind one RenderTexture, with the size it had when they were made.
    struct Target {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
    };

    explicit GlRenderBackend(std::unique_ptr<GlWindow> window);
    bool Build(std::string& error);
    const Target& TargetFor(const RenderTexture& texture);
    void UploadInstances(const FrameData& frame);
    void BeginView(const FrameData::View& view);
    void SetSceneUniforms(const GlProgram& program, const FrameData::View& view, const FrameData& frame) const;
    void DrawSky(const FrameData::View& view);
    void DrawMeshes(const FrameData::View& view, const FrameData& frame, bool transparent);
    void DrawParticles(const FrameData::View& view, const FrameData& frame);
    void DrawOverlays(const FrameData& frame);
    bool ReadFramebuffer(GLuint framebuffer, int width, int height, Image& image, PixelFormat format) const;

    // Declared first so that it is destroyed last: the GlProgram members delete their programs in
    // their own destructors, which need the window's context.
    std::unique_ptr<GlWindow> window_;
    GlProgram meshProgram_;
    GlProgram skyProgram_;
    GlProgram particleProgram_;
    GlProgram overlayProgram_;
    // Holds the mesh instances of the whole frame. The vertex arrays in meshes_ refer to it by
    // name, so it is refilled and not replaced.
    GLuint instanceBuffer_ = 0;
    GLuint particleBuffer_ = 0;
    GLuint particleArray_ = 0;
    GLuint emptyArray_ = 0;
    GLuint overlayArray_ = 0;
    GLuint overlayVertices_ = 0;
    GLuint overlayIndices_ = 0;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    // Keyed by the texture's address, which ForgetTarget takes out again.
    std::map<const RenderTexture*, Target> targets_;
    Letterbox letterbox_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    // Set by the first Draw; until then ReadScreen refuses.
    bool drawn_ = false;
};

}  // namespace qv
