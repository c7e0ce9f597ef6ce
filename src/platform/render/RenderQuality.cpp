/*
 * Turns the player's stored choices and the kind of GL renderer into the sample count and shading
 * path to draw with. A recognised choice wins; the renderer's kind decides only without one.
 */
#include "platform/render/RenderQuality.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace qv {

bool RenderQuality::IsSoftwareRenderer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 3> kRasterisers{"llvmpipe", "softpipe", "swrast"};
    return std::any_of(kRasterisers.begin(), kRasterisers.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

int RenderQuality::SamplesOn(bool softwareRenderer) {
    // A stored 3 or 8 matches none of these and falls through to automatic: 1 sample in software,
    // 4 on a GPU.
    if (samplesPerPixel_ == 1 || samplesPerPixel_ == 2 || samplesPerPixel_ == kMostSamples) return samplesPerPixel_;
    return softwareRenderer ? 1 : kMostSamples;
}

bool RenderQuality::PerVertexShadingOn(bool softwareRenderer) {
    if (shading_ == kPerPixel || shading_ == kPerVertex) return shading_ == kPerVertex;
    return softwareRenderer;
}

}  // namespace qv
