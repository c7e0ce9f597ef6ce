#pragma once

#include <string>
#include <vector>

#include "platform/loop/ScriptCommands.h"

namespace qv {

// `click NAME` for headless scripts: presses the active, interactable button of that name, as a tap on it
// would (a dialog's revive, apply or cancel, a tap-outside panel).
class ButtonScript {
public:
    static std::string Click(ScriptSession& session, const std::vector<std::string>& arguments);
};

}  // namespace qv
