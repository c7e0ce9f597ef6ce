#pragma once

#include <string_view>

namespace qv {

// The crash's dump for headless scripts (`dump Crash`).
class HeroCollisionsDump {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
