#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

#include <string>
#include <string_view>

#include "platform/math/Vector3.h"

namespace qv {

class InputJournal;

// One input event as the frame applies it; text typed is carried by the frame, not by an event.
struct InputEvent {
    enum class Kind : unsigned char { pointerDown, pointerMove, pointerUp, keyDown, keyUp };
    Kind kind = Kind::pointerDown;
    Vector2 position;
    SDL_Keycode key = SDLK_UNKNOWN;
};

// The player's input as the game reads it during a frame: the primary pointer (mouse or first finger),
// keys, typed text, the back key and the screen size. Events arrive between frames (from the window's
// event loop or injected by scripts and tests) and become this frame's state at BeginFrame, so every
// behaviour of a frame sees the same edges.
// Positions are screen pixels with the origin at the bottom-left and y growing upwards.
class Input {
public:
    // Pointer state of this frame.
    static bool GetPointerDown();  // pressed this frame
    static bool GetPointer();      // held at the end of this frame's events
    static bool GetPointerUp();    // released this frame
    static Vector2 pointerPosition();
    // Where the latest press happened (for a press and release that both fell in this frame).
    static Vector2 pointerPressPosition();

    static bool GetKeyDown(SDL_Keycode key);  // pressed this frame (key repeat does not count)
    static bool GetKey(SDL_Keycode key);      // held
    static bool GetKeyUp(SDL_Keycode key);    // released this frame
    // Escape, or the Android back key, pressed this frame.
    static bool GetBackKeyDown() { return GetKeyDown(SDLK_ESCAPE) || GetKeyDown(SDLK_AC_BACK); }
    // UTF-8 text typed this frame.
    static const std::string& inputString();

    // The window has the focus and is not minimised (always true without a window).
    static bool windowActive() { return windowFocused_ && !windowMinimised_; }

    static float screenWidth() { return screenWidth_; }
    static float screenHeight() { return screenHeight_; }
    static void SetScreenSize(float width, float height);

    // Takes one event of the window's loop. Window coordinates (y down) are turned into screen pixels.
    static void HandleEvent(const SDL_Event& event);

    // Synthetic input for scripts and tests, in screen pixels (y up), applied at the next BeginFrame.
    static void InjectPointerDown(float x, float y);
    static void InjectPointerMove(float x, float y);
    static void InjectPointerUp(float x, float y);
    static void InjectKeyDown(SDL_Keycode key);
    static void InjectKeyUp(SDL_Keycode key);
    // A press this frame and the release at the frame after.
    static void InjectKey(SDL_Keycode key);
    static void InjectText(std::string_view text);

    // Makes the events since the last frame this frame's input; the input system calls it first in a tick.
    static void BeginFrame();
    // BeginFrame at most once per engine frame, for every reader that needs this frame's input first.
    static void BeginFrameOnce(long frame);
    // Forgets every event and held key or pointer; the screen size and the journal stay.
    static void Reset();
    // Shows every frame's input to the journal, or takes it from the journal when it plays one back;
    // nullptr detaches it. The journal must outlive its use.
    static void SetJournal(InputJournal* journal) { journal_ = journal; }

private:
    static Vector2 FromWindow(float x, float y) { return {x, screenHeight_ - y}; }

    static void HandleWindowEvent(const SDL_WindowEvent& event);

    static inline long begunFrame_ = -1;
    static inline InputJournal* journal_ = nullptr;
    static inline bool windowFocused_ = true;
    static inline bool windowMinimised_ = false;
    static inline float screenWidth_ = 480;
    static inline float screenHeight_ = 800;
};

}  // namespace qv
