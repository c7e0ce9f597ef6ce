#pragma once

#include <array>
#include <cstdint>

#include "platform/object/Layers.h"

namespace qv {

// Which pairs of layers never touch. Symmetric; every pair touches until told otherwise.
class LayerCollisionMatrix {
public:
    // False (and a logged error) when a layer is out of range.
    bool SetIgnore(int a, int b, bool ignore);
    bool Ignores(int a, int b) const;
    // Changes with every edit, so the world knows when to filter its pairs again.
    std::uint32_t version() const { return version_; }

private:
    std::array<std::uint32_t, Layers::kCount> ignored_{};
    std::uint32_t version_ = 0;
};

}  // namespace qv
