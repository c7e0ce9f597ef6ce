#pragma once

#include "platform/image/Image.h"

namespace qv {

class Renderer;

// An off-window colour and depth target a Camera can draw into (Camera::SetTargetTexture).
// The GPU side is made by the renderer when a camera first draws into it.
class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // Whether a renderer has drawn into it, so that ReadPixels has pixels to give.
    bool HasPixels() const;
    // The last drawn pixels, rows from the top; false (logged) before anything was drawn into it.
    bool ReadPixels(Image& image, PixelFormat format = PixelFormat::rgba8) const;

private:
    friend class Renderer;
    int width_;
    int height_;
    Renderer* owner_ = nullptr;  // set while the renderer holds GPU resources for it
};

}  // namespace qv
