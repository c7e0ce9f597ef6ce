#pragma once

namespace qv {

// The class of the hero's last solid contact.
enum class TypeCollider : int {
    top = 0,
    bottom = 1,
    right = 2,
    left = 3,
    front = 4,
    slower = 5,
};

}  // namespace qv
