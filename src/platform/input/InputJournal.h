#pragma once

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace qv {

// Sees each frame's input as it becomes the frame's state: a recorder keeps it, a player of a recording
// replaces it with the recorded frame's.
class InputJournal {
public:
    virtual ~InputJournal() = default;
    // The frame's events in the order they apply and the text typed; a player may rewrite both.
    virtual void Frame(long frame, std::vector<InputEvent>& events, std::string& text) = 0;
};

}  // namespace qv
