/*
 * Translates between layer numbers and names through a table built at compile time, and combines
 * named layers into bit masks.
 */
#include "platform/object/Layers.h"

#include <array>

namespace qv {
namespace {

constexpr std::array<std::string_view, Layers::kCount> kNames = [] {
    std::array<std::string_view, Layers::kCount> names{};
    names[Layers::kDefault] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[Layers::kUI] = "UI";
    names[Layers::kHero] = "ZQD-Hero";
    names[Layers::kBarrier] = "ZQD-Barrier";
    names[Layers::kTerrain] = "ZQD-Terrain";
    names[Layers::kNight] = "ZQD-Night";
    names[Layers::kPicture] = "ZQD-Picture";
    return names;
}();

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty names, so without this test an empty name would match layer 3.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kCount; ++layer) {
        if (kNames[layer] == name) return layer;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return kNames[layer];
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        // "UI" and "ZQD-Hero" set bits 5 and 8, giving 32 + 256 = 288. The unsigned 1 keeps a
        // shift up to bit 31 valid.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace qv
