#pragma once

#include "host/shared/DataLock.h"

// The start-up that the window and the script host share, before any window or context: the log level, the data
// folder and its lock, the content folder, the facts the game reads, and the quit signals.
namespace mw {

struct HostOptions;

class HostSetup {
public:
    /// Throws, with one line that names what is wrong, when the program cannot run. The returned lock must live as
    /// long as the game.
    static DataLock Apply(const HostOptions& options);
    /// Starts loading the first scene; it arrives over the next frames.
    static void LoadFirstScene();
};

}  // namespace mw
