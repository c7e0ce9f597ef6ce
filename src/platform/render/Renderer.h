#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EngineSystem.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/FrameData.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderList.h"

namespace qv {

class Camera;
class CurvedWorld;
class Light;
class MeshRenderer;
class ParticleEmitter;
class SkyBackdrop;
struct DrawList2D;

// The engine's renderer: keeps the enabled render components, animates particles and skies, and draws a
// frame through its backend: the null backend until a window (or the hidden offscreen one) is given.
// Get it with Engine::GetOrCreateSystem<Renderer>().
class Renderer final : public EngineSystem {
public:
    Renderer();
    ~Renderer() override;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    // Makes sure frames produce pixels, opening a hidden window on SDL's offscreen driver when the backend
    // is the null one; false with the reason in error when GL is unavailable.
    bool EnsurePixels(std::string& error);

    // The window session draws every tick; a headless run draws only when asked (screenshots).
    void SetRenderEveryFrame(bool everyFrame) { renderEveryFrame_ = everyFrame; }
    bool renderEveryFrame() const { return renderEveryFrame_; }
    bool DrawsPixels() const;

    // 2D lists drawn over the 3D view in this order, scaled from their canvas to the window's letterbox.
    // The owners keep them alive while they are listed.
    std::vector<const DrawList2D*>& Overlays() { return overlays_; }

    // Gathers and draws the current scene now, after any picture work waiting for pixels.
    void RenderFrame();
    // Draws one camera's view into its target texture now, apart from the frame (pictures made once);
    // false (logged) when the camera has no target or the backend draws no pixels.
    bool DrawView(const Camera& camera);
    // Work that draws pictures (DrawView) runs at the end of the next tick whose frames produce pixels, or
    // before the next such frame if that comes first. The returned ticket cancels work whose owner goes.
    std::uint64_t BeforePixelFrame(std::function<void()> work);
    void CancelPixelWork(std::uint64_t ticket);
    // The window's last drawn frame, rows from the top.
    bool ReadScreen(Image& image, PixelFormat format = PixelFormat::rgba8);
    const FrameData& lastFrame() const { return frame_; }

    void Animate(float seconds) override;
    void Render() override;

    RenderList<MeshRenderer>& meshRenderers() { return meshRenderers_; }
    RenderList<Camera>& cameras() { return cameras_; }
    RenderList<Light>& lights() { return lights_; }
    RenderList<SkyBackdrop>& skies() { return skies_; }
    RenderList<ParticleEmitter>& particleEmitters() { return particleEmitters_; }
    RenderList<CurvedWorld>& curvedWorlds() { return curvedWorlds_; }

    // For RenderTexture.
    bool ReadTarget(const RenderTexture& target, Image& image, PixelFormat format);
    void ForgetTarget(RenderTexture& target);

private:
    void AdoptTargets(const FrameData& frame);
    void RunPixelWork();
    void ReleaseTargets();

    std::unique_ptr<RenderBackend> backend_;
    bool renderEveryFrame_ = false;
    std::vector<const DrawList2D*> overlays_;
    FrameBuilder builder_;
    FrameData frame_;
    FrameData viewFrame_;  // DrawView's, so lastFrame() stays the window's
    std::vector<std::pair<std::uint64_t, std::function<void()>>> pixelWork_;
    std::uint64_t lastTicket_ = 0;
    std::vector<RenderTexture*> targets_;
    RenderList<MeshRenderer> meshRenderers_;
    RenderList<Camera> cameras_;
    RenderList<Light> lights_;
    RenderList<SkyBackdrop> skies_;
    RenderList<ParticleEmitter> particleEmitters_;
    RenderList<CurvedWorld> curvedWorlds_;
};

}  // namespace qv
