/*
 * Holds a clamped size and a link to the renderer that adopted the texture; read-backs and the
 * release on destruction go through that link.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/render/Renderer.h"

namespace qv {

// A width of 0 becomes 1 and 10000 becomes 8192.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)) {}

RenderTexture::~RenderTexture() {
    if (owner_ != nullptr) owner_->ForgetTarget(*this);
}

bool RenderTexture::HasPixels() const { return owner_ != nullptr && owner_->DrawsPixels(); }

bool RenderTexture::ReadPixels(Image& image, PixelFormat format) const {
    if (owner_ == nullptr) {
        Log::Error("RenderTexture::ReadPixels: nothing has been drawn into this texture");
        return false;
    }
    return owner_->ReadTarget(*this, image, format);
}

}  // namespace qv
