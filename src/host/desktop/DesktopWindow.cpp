/*
 * Opens the window with its OpenGL ES context and hands finished frames to the screen. The
 * constructor goes step by step, from the check for a display through the video start, the window
 * and the context to the first Measure, and throws at the first step that fails. After that a
 * frame is BeginDraw, the engine's drawing, then Present; Measure has to run again whenever the
 * size changes.
 */
#include "host/desktop/DesktopWindow.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "host/desktop/WindowFit.h"

namespace mw {
namespace {

// The world smooths its own picture and the interface its own shapes, so the window needs one sample a pixel.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

// A variable that is set but empty counts as not set.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// SDL falls back to drawing nowhere when there is no display; a window nobody sees is no window. SDL_VIDEODRIVER
// still picks any driver on purpose.
void RequireDisplay() {
    if (Set("SDL_VIDEODRIVER")) return;
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
        throw std::runtime_error("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

// Needs video to be running, as only then is the chosen driver known. SDL can end up on a driver
// without a screen even when DISPLAY is set; that is accepted only when SDL_VIDEODRIVER is set.
void RequireRealDriver() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (Set("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return;
    // A constructor that throws gets no destructor call, so video is shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: no display that SDL can use");
}

WindowSize FirstSize() {
    // These bounds stand in when the screen cannot be read; they lead to a window of 365 by 648
    // points.
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) Log::Warning("Cannot read the screen's size: {}", SDL_GetError());
    return WindowFit::Portrait(usable.w, usable.h);
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title) {
    RequireDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    RequireRealDriver();
    const WindowSize size = FirstSize();
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    AskForContext();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               kFlags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Without a context the window is dropped too, so that the check below handles both failures.
    if (window_ && !context_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!window_) {
        // The text is copied before video shuts down, since later SDL calls may overwrite it.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window with OpenGL ES 3.0: " + reason);
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    Measure();
    Log::Info("Window {}x{} points, {}x{} pixels, {} on {}", size.width, size.height, drawableWidth_, drawableHeight_,
              reinterpret_cast<const char*>(glGetString(GL_VERSION)), SDL_GetCurrentVideoDriver());
}

DesktopWindow::~DesktopWindow() {
    // The context goes before its window, and both before video.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::Measure() {
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    // A window 800 points wide with 1600 pixels has a ratio of 2; a width of 0 gives 1 instead of
    // a division by zero.
    pixelRatio_ = pointsWide > 0 ? static_cast<float>(drawableWidth_) / pointsWide : 1;
    Screen::Set(drawableWidth_, drawableHeight_, pixelRatio_);
}

void DesktopWindow::BeginDraw() {
    // Drawing may have left another framebuffer bound; 0 is the window's own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace mw
