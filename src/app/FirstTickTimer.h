#pragma once

#include "platform/loop/EngineSystem.h"

namespace qv {

// Logs once how long the program took from the kernel's start of its process to the end of its first tick: the
// start-up figure that loading the libraries, scene loading, the store and the sound clips all add to.
class FirstTickTimer final : public EngineSystem {
public:
    void EndFrame() override;

private:
    bool logged_ = false;
};

}  // namespace qv
