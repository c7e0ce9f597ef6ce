#pragma once

#include <string>
#include <vector>

#include "platform/loop/ScriptCommands.h"

namespace qv {

// `screenshot FILE` for headless scripts: draws the current frame (offscreen when the run has no window)
// and writes it as a PNG under the run's output folder.
class ScreenshotScript {
public:
    static std::string Screenshot(ScriptSession& session, const std::vector<std::string>& arguments);
};

}  // namespace qv
