/*
 * Binds an animation track to its object and cheaply confirms each frame that the object is still
 * there.
 */
#include "platform/anim/AnimatedTarget.h"

#include <algorithm>

#include "platform/object/Transform.h"

namespace qv {

bool AnimatedTarget::Resolve(Transform& root, std::string_view path) {
    // Only a view is kept for later searches, so the caller's path text must outlive this binding.
    path_ = path;
    depth_ = 0;
    target_ = path.empty() ? &root : root.Find(path);
    if (target_ == nullptr) return false;
    for (const Transform* at = target_; at != &root; at = at->parent()) {
        // Past the buffer the chain is left unrecorded, so StillInPlace fails and the path is searched.
        const int index = at->GetSiblingIndex();
        if (depth_ == kMaxDepth || index > UINT16_MAX) {
            depth_ = 0;
            break;
        }
        childIndices_[depth_++] = static_cast<std::uint16_t>(index);
    }
    // The climb records from the target upwards: child 2 of child 1 of the root gives 2, 1, turned
    // here into 1, 2.
    std::reverse(childIndices_.begin(), childIndices_.begin() + static_cast<std::ptrdiff_t>(depth_));
    return true;
}

Transform* AnimatedTarget::Get(Transform& root) {
    if (target_ == nullptr) return nullptr;
    if (StillInPlace(root) || Resolve(root, path_)) return target_;
    return nullptr;
}

bool AnimatedTarget::StillInPlace(Transform& root) const {
    const Transform* at = &root;
    for (std::size_t level = 0; level < depth_; ++level) {
        at = at->GetChild(childIndices_[level]);
        if (at == nullptr) return false;
    }
    // Compares addresses without reading through target_, which may point to a destroyed object.
    // For the root itself the depth is 0 and this holds at once.
    return at == target_;
}

}  // namespace qv
