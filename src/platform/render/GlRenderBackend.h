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
// render textures. Meshes are instanced: one draw call per batch. The window's 3D views are drawn into a
// multisampled framebuffer and resolved into the window when RenderQuality asks for anti-aliasing, so the
// setting takes effect on the next frame; the interface is drawn after, straight into the window.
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
    // GL_RENDERER, and whether it names a software rasteriser.
    const std::string& rendererName() const { return rendererName_; }
    bool softwareRenderer() const { return software_; }
    // Samples per pixel of the last frame's window views (1: no anti-aliasing) and its shading path.
    int samples() const { return scene_.framebuffer != 0 ? scene_.samples : 1; }
    bool perVertexShading() const { return perVertexShading_; }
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

    // The multisampled colour and depth the window's views draw into.
    struct SceneTarget {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
        int samples = 1;
    };

    explicit GlRenderBackend(std::unique_ptr<GlWindow> window);
    bool Build(std::string& error);
    const Target& TargetFor(const RenderTexture& texture);
    void UploadInstances(const FrameData& frame);
    void PrepareScene(int samples);
    void ReleaseScene();
    void ResolveScene();
    GLuint WindowFramebuffer() const { return scene_.framebuffer; }
    void BeginView(const FrameData::View& view);
    void SetSceneUniforms(const GlProgram& program, const FrameData::View& view, const FrameData& frame) const;
    void DrawSky(const FrameData::View& view);
    void DrawMeshes(const FrameData::View& view, const FrameData& frame, bool transparent);
    void DrawParticles(const FrameData::View& view, const FrameData& frame);
    void DrawOverlays(const FrameData& frame);
    bool ReadFramebuffer(GLuint framebuffer, int width, int height, Image& image, PixelFormat format) const;

    std::unique_ptr<GlWindow> window_;
    GlProgram meshProgram_;
    GlProgram perVertexMeshProgram_;
    GlProgram skyProgram_;
    GlProgram particleProgram_;
    GlProgram overlayProgram_;
    GLuint instanceBuffer_ = 0;
    GLuint particleBuffer_ = 0;
    GLuint particleArray_ = 0;
    GLuint emptyArray_ = 0;
    GLuint overlayArray_ = 0;
    GLuint overlayVertices_ = 0;
    GLuint overlayIndices_ = 0;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::map<const RenderTexture*, Target> targets_;
    SceneTarget scene_;
    std::string rendererName_;
    bool software_ = false;
    bool perVertexShading_ = false;
    Letterbox letterbox_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    // Set by the first Draw; until then ReadScreen refuses.
    bool drawn_ = false;
};

}  // namespace qv
