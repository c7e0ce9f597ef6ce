/*
 * Holds a box as its centre and full size, and derives the corners from them on demand.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace qv {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    // Points on the faces count as inside; a negative size on an axis puts low above high, so
    // nothing is contained.
    bool Contains(Vector3 point) const {
        const Vector3 low = min();
        const Vector3 high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
               point.z <= high.z;
    }
};

}  // namespace qv
