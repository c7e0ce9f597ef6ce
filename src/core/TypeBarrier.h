#pragma once

namespace qv {

// How an obstacle treats the hero.
enum class TypeBarrier : int {
    normal = 0,
    alwaysFall = 1,
    neverFall = 2,
    slowSpeed = 3,
};

}  // namespace qv
