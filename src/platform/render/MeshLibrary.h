#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/MeshData.h"

namespace qv {

// Named mesh builders ("box", "torus", ...). Content code registers them; the renderer builds each mesh
// once, on first use, and keeps it.
//
// A mesh may have a variant named NAME + kLongVariant, cut finer along z; objects longer than kLongLength
// use it, so that the curved world's per-vertex bend stays smooth along rails and platforms.
class MeshLibrary {
public:
    using Builder = std::function<MeshData()>;
    static constexpr std::string_view kLongVariant = "/long";
    static constexpr float kLongLength = 6;

    static bool Add(std::string name, Builder builder);
    // The built mesh, or nullptr for an unknown name.
    static const MeshData* Find(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace qv
