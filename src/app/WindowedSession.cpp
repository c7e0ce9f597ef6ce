/*
 * Runs the game in an SDL window. Open builds the window and its GL backend and hands the backend
 * to the engine's renderer, keeping a plain pointer that also tells whether opening succeeded. Run
 * opens the window itself if that was not done, then repeats events, engine tick, present and a
 * short sleep until a quit is asked for.
 */
#include "app/WindowedSession.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <SDL2/SDL.h>

#include "platform/device/Log.h"
#include "platform/input/GamepadInput.h"
#include "platform/loop/QuitRequest.h"
#include "platform/loop/Time.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;
// Frames are paced to about 60 Hz even where the swap does not wait for the display.
constexpr std::chrono::microseconds kMinimumFrame{16'000};

}  // namespace

bool WindowedSession::ShowError(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

WindowedSession::WindowedSession(const CommandLine& options) : options_(options) {}

WindowedSession::~WindowedSession() { GamepadInput::Close(); }

bool WindowedSession::Open(const std::function<void()>& meanwhile) {
    std::jthread alongside;
    if (meanwhile) alongside = std::jthread(meanwhile);
    std::string error;
    std::unique_ptr<GlWindow> window = GlWindow::Open(GlWindow::Mode::visible, error);
    std::unique_ptr<GlRenderBackend> backend = window ? GlRenderBackend::Create(std::move(window), error) : nullptr;
    // The work alongside may use the engine, so it must end before the renderer is fetched below,
    // and on the failure path before Open returns.
    if (alongside.joinable()) alongside.join();
    if (!backend) {
        Log::Error("cannot open the game window (" + error + "); use --headless where there is no display");
        return false;
    }
    // Taken before the move below, which leaves the local pointer empty.
    backend_ = backend.get();
    Renderer& renderer = engine_.GetOrCreateSystem<Renderer>();
    renderer.SetBackend(std::move(backend));
    renderer.SetRenderEveryFrame(true);
    return true;
}

SDL_Window* WindowedSession::window() const { return backend_ != nullptr ? backend_->window().handle() : nullptr; }

void WindowedSession::ToggleFullScreen() {
    SDL_Window* handle = window();
    if (handle == nullptr) return;
    // The desktop flag includes SDL's plain full-screen bit, so either kind of full screen is
    // switched back to a window.
    const bool full = (SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(handle, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("full screen cannot be toggled: ") + SDL_GetError());
    }
}

// Escape is the game's back key; only closing the window quits.
void WindowedSession::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The listener's answer is not consulted: closing the window and F11 work even for an
        // event it used.
        if (listener_) listener_(event);
        if (event.type == SDL_QUIT) quit_ = true;
        // Key repeats are skipped, so holding F11 toggles once.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11) ToggleFullScreen();
    }
}

int WindowedSession::Run() {
    if (backend_ == nullptr && !Open()) return 1;
    Clock::time_point previous = Clock::now();
    bool lookedForControllers = false;
    while (!quit_ && !QuitRequest::requested()) {
        const Clock::time_point started = Clock::now();
        PumpEvents();
        const float seconds = std::chrono::duration<float>(started - previous).count();
        previous = started;
        // After a long stall the game advances by maximumDeltaTime at most instead of leaping
        // ahead.
        engine_.Tick(std::clamp(seconds, 0.0f, Time::maximumDeltaTime));
        backend_->Present();
        // Controllers are looked for once the first frame shows: the scan of the input devices is slow.
        if (!lookedForControllers) {
            GamepadInput::Open();
            lookedForControllers = true;
        }
        // A limit of 0 or less means none.
        if (options_.seconds > 0 && Time::unscaledTime >= options_.seconds) break;
        const auto spent = Clock::now() - started;
        // A frame that took 5 ms sleeps for 11; one that took 20 does not sleep.
        if (spent < kMinimumFrame) std::this_thread::sleep_for(kMinimumFrame - spent);
    }
    return 0;
}

}  // namespace qv
