#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL2/SDL_events.h>

#include "app/CommandLine.h"
#include "platform/loop/Engine.h"

namespace qv {

class GlRenderBackend;

// A run of the game in a window: real-time frames, SDL events pumped once a frame, the renderer drawing
// every frame. Closing the window quits; F11 toggles full screen.
class WindowedSession {
public:
    // Receives every SDL event before the session looks at it; returns true when it used the event.
    // Input handling plugs in here.
    using EventListener = std::function<bool(const SDL_Event&)>;

    // Tells the player of a fault that stops the game before any window opens; false when no box could be shown
    // (no display), which the caller's own report then has to cover.
    static bool ShowError(const std::string& title, const std::string& message);

    explicit WindowedSession(const CommandLine& options);
    ~WindowedSession();

    // Opens the window and gives the renderer its GL backend; false (logged) without a display or GL.
    // meanwhile, if given, runs on a thread of its own while the window and the GL driver open, and is
    // done when Open returns: it may use the engine (load the first scene), which the window does not touch
    // until both are ready.
    bool Open(const std::function<void()>& meanwhile = {});
    void SetEventListener(EventListener listener) { listener_ = std::move(listener); }
    Engine& engine() { return engine_; }
    SDL_Window* window() const;

    // Runs until the window closes (or the --seconds limit); the process exit code.
    int Run();

private:
    void PumpEvents();
    void ToggleFullScreen();

    const CommandLine& options_;
    Engine engine_;
    GlRenderBackend* backend_ = nullptr;  // owned by the engine's renderer
    EventListener listener_;
    bool quit_ = false;
};

}  // namespace qv
