#pragma once

#include <cstdint>

#include "host/shared/DataLock.h"

// The start-up that the window and the script host share, before any window or context: the log level, the content
// folder, the configuration, the data folder and its lock, the facts the game reads, the platform services, the
// texts in the chosen language, the random seed and the quit signals.
namespace mw {

struct HostOptions;

class HostSetup {
public:
    /// Throws, with one line that names what is wrong, when the program cannot run; nothing in the data folder has
    /// been written then. The returned lock must live as long as the game.
    static DataLock Apply(const HostOptions& options, std::uint32_t defaultSeed);
    /// Hooks the scene files, the interface and, when `drawing` (a GL ES 3 context is current), the world's drawing
    /// into the frame loop, and starts loading the first scene, which arrives over the next frames.
    static void StartGame(bool drawing);
    /// Tells the game nothing more; frees what the frame loop holds. Call it while the context that drew is current.
    static void StopGame();
};

}  // namespace mw
