/*
 * Counts what each frame contains instead of drawing it, and refuses to read pixels back.
 */
#include "platform/render/NullRenderBackend.h"

#include "platform/device/Log.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/FrameData.h"

namespace qv {

void NullRenderBackend::Draw(const FrameData& frame) {
    const std::size_t frames = tally_.frames + 1;
    // The values follow the field order of Tally. Only the frame count carries over; the rest
    // describe this frame alone.
    tally_ = Tally{frames, frame.views.size(), frame.batches.size(), frame.instances.size(), frame.particles.size(), 0};
    for (const DrawList2D* overlay : frame.overlays) tally_.overlayCommands += overlay->commands.size();
}

bool NullRenderBackend::ReadScreen(Image&, PixelFormat) {
    Log::Error("the null renderer has no pixels to read");
    // Logs and returns false, leaving the caller's image untouched.
    return false;
}

bool NullRenderBackend::ReadTarget(const RenderTexture&, Image&, PixelFormat) {
    Log::Error("the null renderer has no pixels to read");
    return false;
}

}  // namespace qv
