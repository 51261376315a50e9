#pragma once

union SDL_Event;

// What SDL's window and app events mean to the game: closing is quitting, minimising or going to the background is
// pausing, coming back is resuming, and a new size must reach the Screen.
namespace mw {

enum class WindowChange { None, Quit, Pause, Resume, Resize };

struct WindowEvents {
    static WindowChange Classify(const SDL_Event& event);
};

}  // namespace mw
