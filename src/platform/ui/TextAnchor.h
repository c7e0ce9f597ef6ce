#pragma once

namespace qv {

// Where text sits in its box, row by row from the top.
enum class TextAnchor {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight,
};

}  // namespace qv
