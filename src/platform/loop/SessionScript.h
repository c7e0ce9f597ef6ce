#pragma once

#include <string>
#include <vector>

#include "platform/loop/ScriptCommands.h"

namespace qv {

// The commands of every headless script:
//   wait SECONDS    runs the simulation on for that many simulated seconds
//   dump NAME...    adds the named dumps (a provider's, or an object's by its scene path) to the report
class SessionScript {
public:
    static std::string Wait(ScriptSession& session, const std::vector<std::string>& arguments);
    static std::string Dump(ScriptSession& session, const std::vector<std::string>& arguments);
};

}  // namespace qv
