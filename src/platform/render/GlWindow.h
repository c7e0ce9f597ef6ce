#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace qv {

// An SDL window with a current OpenGL 3.3 core context. The hidden offscreen kind uses SDL's "offscreen"
// video driver (unless SDL_VIDEODRIVER names another), so it works with no display at all.
class GlWindow {
public:
    enum class Mode { visible, hiddenOffscreen };
    static constexpr int kDefaultWidth = 480;
    static constexpr int kDefaultHeight = 800;

    // nullptr with the reason in error when no window or context can be made.
    static std::unique_ptr<GlWindow> Open(Mode mode, std::string& error, int width = kDefaultWidth,
                                          int height = kDefaultHeight);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    void MakeCurrent();
    void Swap();
    // The size of the default framebuffer in pixels.
    void DrawableSize(int& width, int& height) const;
    SDL_Window* handle() const { return window_; }
    bool visible() const { return mode_ == Mode::visible; }

private:
    GlWindow(Mode mode, SDL_Window* window, void* context) : mode_(mode), window_(window), context_(context) {}

    Mode mode_;
    SDL_Window* window_;
    void* context_;
};

}  // namespace qv
