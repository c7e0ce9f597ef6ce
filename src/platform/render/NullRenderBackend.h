#pragma once

#include <cstddef>

#include "platform/render/RenderBackend.h"

namespace qv {

// Accepts frames and draws nothing: headless simulation and tests that need no pixels.
// It keeps a tally of the last frame so tests can see what would have been drawn.
class NullRenderBackend final : public RenderBackend {
public:
    struct Tally {
        std::size_t frames = 0;
        std::size_t views = 0;
        std::size_t batches = 0;
        std::size_t instances = 0;
        std::size_t particles = 0;
        std::size_t overlayCommands = 0;
    };

    bool drawsPixels() const override { return false; }
    void Draw(const FrameData& frame) override;
    bool ReadScreen(Image& image, PixelFormat format) override;
    bool ReadTarget(const RenderTexture& target, Image& image, PixelFormat format) override;
    void ForgetTarget(const RenderTexture&) override {}

    const Tally& tally() const { return tally_; }

private:
    Tally tally_;
};

}  // namespace qv
