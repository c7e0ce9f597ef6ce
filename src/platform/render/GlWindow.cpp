/*
 * Opens an SDL window together with its OpenGL context and ties the lifetime of both to one
 * object. Open starts SDL video, sets the context attributes, creates the window and then the
 * context, and wraps them in a GlWindow only when every step has succeeded. Failures come back as
 * nullptr with SDL's own message added to the error text.
 */
#include "platform/render/GlWindow.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include "platform/render/DriverAllocationScope.h"

namespace qv {
namespace {

std::string SdlFailure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

bool StartVideo(GlWindow::Mode mode, std::string& error) {
    // SDL picks its video driver when video starts, so the hint is of use only before that. A
    // driver named in the environment takes precedence.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && mode == GlWindow::Mode::hiddenOffscreen &&
        std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlFailure("cannot start SDL video");
        return false;
    }
    return true;
}

// Single-sampled: anti-aliasing is the renderer's own multisampled framebuffer, so that it can change
// while the window stays.
void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

bool CreateWithContext(Uint32 flags, int width, int height, SDL_Window*& window, SDL_GLContext& context) {
    // SDL reads these attributes while creating the window and the context, so they must be set
    // first.
    RequestCoreContext();
    window = SDL_CreateWindow("Quorvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) return false;
    context = SDL_GL_CreateContext(window);
    if (context != nullptr) return true;
    // A window without a context is of no use to the caller, so it is destroyed and the pointer
    // cleared.
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(Mode mode, std::string& error, int width, int height) {
    // Lives until Open returns, so starting video and creating the window and context all happen
    // within it.
    [[maybe_unused]] const DriverAllocationScope untracked;
    if (!StartVideo(mode, error)) return nullptr;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    if (!CreateWithContext(flags, width, height, window, context)) {
        error = SdlFailure("cannot open a window with an OpenGL 3.3 core context");
        return nullptr;
    }
    // Applies to the current context, which SDL_GL_CreateContext has just set. Hidden windows do
    // not request a wait for the display's refresh.
    if (mode == Mode::visible) SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<GlWindow>(new GlWindow(mode, window, context));
}

// SDL video stays initialised for the rest of the process: the GL driver is loaded once, and unloading it
// leaks the driver's own allocations where nothing can account for them.
GlWindow::~GlWindow() {
    // The context goes first, while the window it was created for still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void GlWindow::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

// Can be larger than the size passed to Open, since the window allows high-DPI drawables.
void GlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

}  // namespace qv
