#pragma once

#include <string_view>

namespace qv {

// The hub's and the track's dumps for headless scripts (`dump Modules`, `dump Track`).
class TrackDump {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
