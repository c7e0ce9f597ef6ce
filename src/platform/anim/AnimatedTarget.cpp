#include "platform/anim/AnimatedTarget.h"

#include <algorithm>

#include "platform/object/Transform.h"

namespace qv {

bool AnimatedTarget::Resolve(Transform& root, std::string_view path) {
    path_ = path;
    childIndices_.clear();
    target_ = path.empty() ? &root : root.Find(path);
    if (target_ == nullptr) return false;
    for (const Transform* at = target_; at != &root; at = at->parent()) childIndices_.push_back(at->GetSiblingIndex());
    std::reverse(childIndices_.begin(), childIndices_.end());
    return true;
}

Transform* AnimatedTarget::Get(Transform& root) {
    if (target_ == nullptr) return nullptr;
    if (StillInPlace(root) || Resolve(root, path_)) return target_;
    return nullptr;
}

bool AnimatedTarget::StillInPlace(Transform& root) const {
    const Transform* at = &root;
    for (const int index : childIndices_) {
        at = at->GetChild(index);
        if (at == nullptr) return false;
    }
    return at == target_;
}

}  // namespace qv
