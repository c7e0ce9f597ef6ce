#pragma once

#include "platform/loop/EngineSystem.h"

namespace qv {

// Turns the events received since the last frame into this frame's input, first thing in every tick.
class InputSystem final : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    void BeginFrame() override;
};

}  // namespace qv
