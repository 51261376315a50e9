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
    /// Starts loading the first scene; it arrives over the next frames.
    static void LoadFirstScene();
};

}  // namespace mw
