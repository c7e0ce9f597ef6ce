/*
 * Stores ignored layer pairs as one bit mask per layer, mirrored on every edit so that a lookup
 * reads a single mask.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <string>

#include "platform/device/Log.h"

namespace qv {
namespace {
bool IsLayer(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

bool LayerCollisionMatrix::SetIgnore(int a, int b, bool ignore) {
    if (!IsLayer(a) || !IsLayer(b)) {
        Log::Error("layer collision: no layer pair (" + std::to_string(a) + ", " + std::to_string(b) + ")");
        return false;
    }
    // Ignoring layers 2 and 5 sets bit 5 (32) in ignored_[2] and bit 2 (4) in ignored_[5].
    const auto bitA = std::uint32_t{1} << a;
    const auto bitB = std::uint32_t{1} << b;
    if (ignore) {
        ignored_[a] |= bitB;
        ignored_[b] |= bitA;
    } else {
        ignored_[a] &= ~bitB;
        ignored_[b] &= ~bitA;
    }
    ++version_;
    return true;
}

bool LayerCollisionMatrix::Ignores(int a, int b) const {
    if (!IsLayer(a) || !IsLayer(b)) return false;
    return ((ignored_[a] >> b) & 1u) != 0;
}

}  // namespace qv
