#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv {

class Transform;

// The object a track drives: found by its path below the animated object once, then checked each frame by
// walking the remembered child indices down from the root, which touches only live objects. A target that
// was destroyed or moved is looked up again once; one that is gone stays unset until the next Resolve.
// The indices sit in a fixed buffer, so binding a clip in play takes nothing from the heap; a target deeper
// than the buffer is looked up by its path each time.
class AnimatedTarget {
public:
    // Finds path ("" for root itself) below root; false when nothing is there.
    bool Resolve(Transform& root, std::string_view path);
    // The target if it is still in place below root, else looked up again; nullptr when gone.
    Transform* Get(Transform& root);

private:
    bool StillInPlace(Transform& root) const;

    std::string_view path_;
    Transform* target_ = nullptr;
    // Small, as every animated channel holds one and is walked each frame.
    static constexpr std::size_t kMaxDepth = 14;
    std::array<std::uint16_t, kMaxDepth> childIndices_{};  // from root down to the target
    std::uint8_t depth_ = 0;
};

}  // namespace qv
