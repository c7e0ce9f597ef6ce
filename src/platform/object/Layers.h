#pragma once

#include <string_view>

namespace qv {

// Render and physics layers by name. The game's contacts are classified by these names.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;
    static constexpr int kHero = 8;
    static constexpr int kBarrier = 9;
    static constexpr int kTerrain = 10;
    static constexpr int kNight = 11;
    static constexpr int kPicture = 12;  // models staged for a picture, seen by that picture's camera only

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string_view LayerToName(int layer);
    // A mask of the named layers; unknown names are skipped.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace qv
