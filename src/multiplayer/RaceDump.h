#pragma once

#include <string_view>

namespace qv {

// The online race's dump for headless runs (`dump Race`, and a --race run's report): the room, the names
// in it, the result shown, the race counters and the live view's frames.
class RaceDump {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
