#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/GlWindow.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkyBackdrop.h"

namespace qv {

Renderer::Renderer() : backend_(std::make_unique<NullRenderBackend>()) {}

Renderer::~Renderer() { ReleaseTargets(); }

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    ReleaseTargets();
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

bool Renderer::EnsurePixels(std::string& error) {
    if (backend_->drawsPixels()) return true;
    std::unique_ptr<GlWindow> window = GlWindow::Open(GlWindow::Mode::hiddenOffscreen, error);
    if (!window) return false;
    std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create(std::move(window), error);
    if (!backend) return false;
    SetBackend(std::move(backend));
    return true;
}

void Renderer::RenderFrame() {
    builder_.Build(*this, frame_);
    AdoptTargets();
    backend_->Draw(frame_);
}

bool Renderer::ReadScreen(Image& image, PixelFormat format) { return backend_->ReadScreen(image, format); }

void Renderer::Animate(float seconds) {
    for (ParticleEmitter* emitter : particleEmitters_.items()) emitter->Advance(seconds);
    for (SkyBackdrop* sky : skies_.items()) sky->Advance(seconds);
}

void Renderer::Render() {
    if (renderEveryFrame_) RenderFrame();
}

bool Renderer::ReadTarget(const RenderTexture& target, Image& image, PixelFormat format) {
    return backend_->ReadTarget(target, image, format);
}

void Renderer::ForgetTarget(RenderTexture& target) {
    backend_->ForgetTarget(target);
    std::erase(targets_, &target);
    target.owner_ = nullptr;
}

// Textures drawn into this frame get GPU resources from the backend; remember them so that either side
// going away first is safe.
void Renderer::AdoptTargets() {
    for (const FrameData::View& view : frame_.views) {
        RenderTexture* target = view.target;
        if (target == nullptr || target->owner_ == this) continue;
        if (target->owner_ != nullptr) target->owner_->ForgetTarget(*target);
        target->owner_ = this;
        targets_.push_back(target);
    }
}

void Renderer::ReleaseTargets() {
    for (RenderTexture* target : targets_) {
        backend_->ForgetTarget(*target);
        target->owner_ = nullptr;
    }
    targets_.clear();
}

}  // namespace qv
