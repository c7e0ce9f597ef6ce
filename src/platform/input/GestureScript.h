#pragma once

#include <SDL2/SDL_keycode.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/ScriptCommands.h"

namespace qv {

// Input gestures for headless scripts, each played as injected events over the next frames:
//   tap [X Y]                       press and release (default: the screen centre)
//   doubletap [X Y]                 two taps two frames apart
//   swipe left|right|up|down        a drag of a quarter of the screen from the centre
//   key NAME                        a key press (escape, space, left, a, return, ...; SDL key names)
// Positions are screen pixels with y growing upwards, as Input reports them.
class GestureScript {
public:
    // Gestures pace themselves at this frame length; the session runs at least one frame per step.
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    static std::string Tap(ScriptSession& session, const std::vector<std::string>& arguments);
    static std::string DoubleTap(ScriptSession& session, const std::vector<std::string>& arguments);
    static std::string Swipe(ScriptSession& session, const std::vector<std::string>& arguments);
    static std::string Key(ScriptSession& session, const std::vector<std::string>& arguments);

    // SDLK_UNKNOWN for a name SDL does not know.
    static SDL_Keycode KeyFromName(std::string_view name);
};

}  // namespace qv
