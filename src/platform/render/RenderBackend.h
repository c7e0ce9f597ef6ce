#pragma once

#include "platform/image/Image.h"

namespace qv {

struct FrameData;
class RenderTexture;

// Where frames go: the GL window (or its hidden offscreen twin) or nowhere at all.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // True when the backend produces pixels (screenshots and read-backs work).
    virtual bool drawsPixels() const = 0;
    virtual void Draw(const FrameData& frame) = 0;
    // Shows the drawn frame (swaps a visible window's buffers).
    virtual void Present() {}
    // The window's pixels as last drawn, rows from the top.
    virtual bool ReadScreen(Image& image, PixelFormat format) = 0;
    virtual bool ReadTarget(const RenderTexture& target, Image& image, PixelFormat format) = 0;
    virtual void ForgetTarget(const RenderTexture& target) = 0;
};

}  // namespace qv
