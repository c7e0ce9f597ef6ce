#pragma once

#include <functional>
#include <string_view>

#include "platform/render/MeshData.h"

namespace qv {

// Named mesh builders ("box", "torus", ...). Content code registers them at start-up; the renderer builds
// each mesh once, on first use, and keeps it.
//
// A mesh may have a variant named NAME + kLongVariant, cut finer along z; objects longer than kLongLength
// use it, so that the curved world's per-vertex bend stays smooth along rails and platforms.
class MeshLibrary {
public:
    using Builder = std::function<MeshData()>;
    static constexpr std::string_view kLongVariant = "/long";
    static constexpr float kLongLength = 6;

    // A name added twice throws RegistrationError naming both owners.
    static void Add(std::string_view name, std::string_view owner, Builder builder);
    // The built mesh, or nullptr for an unknown name.
    static const MeshData* Find(std::string_view name);
};

}  // namespace qv
