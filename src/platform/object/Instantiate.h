#pragma once

#include "platform/object/GameObject.h"

namespace qv {

// Deep copy of original with all its components and public fields. References that point inside the
// copied hierarchy point into the copy; all others are kept. The copy's name gains "(Clone)".
// Under parent (nullptr: a root of the active scene) with the original's local pose.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace qv
