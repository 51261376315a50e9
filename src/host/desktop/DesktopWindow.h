#pragma once

#include <string>

struct SDL_Window;

// The game's window with its OpenGL ES 3.0 context: portrait at first and fitted to the screen, resizable, sharp on
// HiDPI screens and multisampled where the driver offers it. Reports every size to the engine's Screen.
namespace mw {

class DesktopWindow {
public:
    /// Throws, with one line, when there is no display or no OpenGL ES 3.0.
    explicit DesktopWindow(const std::string& title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Reads the drawable size again and tells Screen.
    void Measure();
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    /// Drawable pixels per window point.
    float pixelRatio() const { return pixelRatio_; }

    /// Binds and clears the window's framebuffer for the draw passes.
    void BeginDraw();
    void Present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    float pixelRatio_ = 1;
};

}  // namespace mw
