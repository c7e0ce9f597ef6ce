#pragma once

namespace qv {

// Which power-up a pull of coins belongs to.
enum class TypeMagnet : int {
    magnet = 0,
    sneaker = 1,
    hoverboard = 2,
};

}  // namespace qv
