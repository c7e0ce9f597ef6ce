#pragma once

namespace qv {

// The four kinds of crash.
enum class TypeFalling : int {
    front = 0,
    back = 1,
    backScene = 2,
    policeCatch = 3,
};

}  // namespace qv
