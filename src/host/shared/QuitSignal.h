#pragma once

// Turns SIGTERM and SIGINT into a request that the main loop sees between frames, so that the game quits with its
// save instead of dying in the middle of a frame.
namespace mw {

class QuitSignal {
public:
    static void Install();
    static bool Received();
};

}  // namespace mw
