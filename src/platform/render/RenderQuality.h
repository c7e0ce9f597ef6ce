#pragma once

#include <string_view>

namespace qv {

// How the window's frames are drawn: anti-aliasing and the shading path, each the player's choice or
// automatic. Automatic keeps a software rasteriser (llvmpipe, softpipe, swrast) to one sample per pixel
// and the per-vertex shading, since there every shaded sample costs CPU time; a GPU gets 4x and per-pixel
// shading. The values are the saved settings' own.
class RenderQuality {
public:
    static constexpr int kAutomatic = 0;
    // Shading paths.
    static constexpr int kPerPixel = 1;
    static constexpr int kPerVertex = 2;
    static constexpr int kMostSamples = 4;

    // Samples per pixel: kAutomatic, 1 (no anti-aliasing), 2 or 4; anything else counts as automatic.
    static void SetSamplesPerPixel(int samples) { samplesPerPixel_ = samples; }
    // kAutomatic, kPerPixel or kPerVertex; anything else counts as automatic.
    static void SetShading(int path) { shading_ = path; }

    static bool IsSoftwareRenderer(std::string_view glRenderer);
    // Samples per pixel to draw with (1: none).
    static int SamplesOn(bool softwareRenderer);
    static bool PerVertexShadingOn(bool softwareRenderer);

private:
    static inline int samplesPerPixel_ = kAutomatic;
    static inline int shading_ = kAutomatic;
};

}  // namespace qv
