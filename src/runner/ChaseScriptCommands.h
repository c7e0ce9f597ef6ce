#pragma once

#include <string_view>

namespace qv {

// The chaser's and the follow camera's script commands (`chaser restart|near|far`, `camera TRIGGER`) and
// their dumps (`dump Chaser`, `dump Camera`).
class ChaseScriptCommands {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
