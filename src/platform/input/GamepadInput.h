#pragma once

#include <SDL2/SDL_events.h>

namespace qv {

// Game controllers as the desktop keys: the d-pad and the left stick are the arrow keys, A is Space,
// B and Back are the back key. Controllers may come and go while the game runs.
class GamepadInput {
public:
    // Starts SDL's controller support and opens the controllers already plugged in; false when SDL has none.
    static bool Open();
    // Takes a controller event (others are ignored); true when it was one.
    static bool HandleEvent(const SDL_Event& event);
    static void Close();
};

}  // namespace qv
