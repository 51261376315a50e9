#pragma once

namespace Vornhollow {

/// Gives the game view back after the end screen: the interface, the main camera, its movement and the music.
class StopEndSequenceCmd {
public:
    void Run();
};

}  // namespace Vornhollow
