#pragma once

#include <string_view>

namespace qv {

// The track's script command (`track scene N`, `track bonus`).
class TrackCommands {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
