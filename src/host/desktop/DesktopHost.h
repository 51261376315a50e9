#pragma once

#include <string>

#include "host/desktop/DesktopInput.h"

union SDL_Event;

// The window's frame loop: 30 frames a second, paced by sleeping; no frames at all while the window is minimised or
// the app is in the background, when it only waits for events. Closing the window, a quit signal or the game's
// own leave (the player confirming that they want to go) ends the loop with the game's quit, which saves.
namespace mw {

class DesktopWindow;

class DesktopHost {
public:
    explicit DesktopHost(DesktopWindow& window);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    void Run();

private:
    void Handle(const SDL_Event& event);
    void Resize();
    void SetPaused(bool paused);

    DesktopWindow& window_;
    DesktopInput input_;
    bool quitting_ = false;
    std::string damaged_;  // what could not load
};

}  // namespace mw
