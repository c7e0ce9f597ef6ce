/*
 * Builds frame data from the listed components and hands it to a backend that can be swapped at
 * run time. The whole frame and a single camera's view take the same steps: build, adopt the
 * target textures, draw. Adoption is recorded on both sides, in targets_ and in the texture's
 * owner_, and whichever side ends first undoes it. Queued picture work waits until the backend
 * draws pixels.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/render/Camera.h"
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
    // Done while the old backend still exists, since it has to drop its targets; with owner_ null
    // again, the next draw adopts the textures for the new one.
    ReleaseTargets();
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

bool Renderer::EnsurePixels(std::string& error) {
    if (backend_->drawsPixels()) return true;
    std::unique_ptr<GlWindow> window = GlWindow::Open(GlWindow::Mode::hiddenOffscreen, error);
    if (!window) return false;
    std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create(std::move(window), error);
    if (!backend) return false;
    // Swapped in only once both window and backend exist, so a failure above leaves the current
    // backend in place.
    SetBackend(std::move(backend));
    return true;
}

void Renderer::RenderFrame() {
    if (backend_->drawsPixels()) RunPixelWork();
    builder_.Build(*this, frame_);
    AdoptTargets(frame_);
    backend_->Draw(frame_);
}

bool Renderer::DrawView(const Camera& camera) {
    if (camera.targetTexture() == nullptr || !backend_->drawsPixels()) {
        Log::Error("Renderer::DrawView needs a camera with a target texture and a backend that draws pixels");
        return false;
    }
    builder_.BuildView(*this, camera, viewFrame_);
    AdoptTargets(viewFrame_);
    backend_->Draw(viewFrame_);
    return true;
}

std::uint64_t Renderer::BeforePixelFrame(std::function<void()> work) {
    // Tickets start at 1, so 0 never names queued work.
    pixelWork_.emplace_back(++lastTicket_, std::move(work));
    return lastTicket_;
}

void Renderer::CancelPixelWork(std::uint64_t ticket) {
    std::erase_if(pixelWork_, [ticket](const auto& entry) { return entry.first == ticket; });
}

// Taken out first: work may ask for more, which then waits for the frame after.
void Renderer::RunPixelWork() {
    auto work = std::move(pixelWork_);
    // A moved-from vector has no promised content; clearing it gives the work below a known empty
    // queue to add to.
    pixelWork_.clear();
    for (auto& [ticket, run] : work) run();
}

bool Renderer::DrawsPixels() const { return backend_->drawsPixels(); }

bool Renderer::ReadScreen(Image& image, PixelFormat format) { return backend_->ReadScreen(image, format); }

void Renderer::Animate(float seconds) {
    for (ParticleEmitter* emitter : particleEmitters_.items()) emitter->Advance(seconds);
    for (SkyBackdrop* sky : skies_.items()) sky->Advance(seconds);
}

void Renderer::Render() {
    if (renderEveryFrame_) RenderFrame();
    else if (backend_->drawsPixels()) RunPixelWork();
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
void Renderer::AdoptTargets(const FrameData& frame) {
    for (const FrameData::View& view : frame.views) {
        RenderTexture* target = view.target;
        // A texture already adopted here is skipped, so it is listed once however many frames draw
        // into it.
        if (target == nullptr || target->owner_ == this) continue;
        if (target->owner_ != nullptr) target->owner_->ForgetTarget(*target);
        target->owner_ = this;
        targets_.push_back(target);
    }
}

void Renderer::ReleaseTargets() {
    // Calls the backend directly, because the renderer's own ForgetTarget erases from targets_ and
    // would upset this loop.
    for (RenderTexture* target : targets_) {
        backend_->ForgetTarget(*target);
        target->owner_ = nullptr;
    }
    targets_.clear();
}

}  // namespace qv
