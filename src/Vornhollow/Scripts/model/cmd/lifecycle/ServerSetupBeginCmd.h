#pragma once

#include <string>
#include <string_view>

#include "engine/services/RemoteConfig.h"

// Runs once per process before the first city load: writes and uploads the "setup" line that describes the device
// and the app, starts the fetch of the remote settings and asks for the player's country. Nothing waits for the
// answers; the remote settings are copied, key by key, into the fields the game reads when they arrive.
namespace Vornhollow {

class ServerSetupBeginCmd {
public:
    void Run();
    static void SendSetupLog();
    /// The setup line's data field before it is URL-escaped.
    static std::string SetupText();
    static void ApplyRemoteSettings(mw::ConfigOrigin origin);
    static std::string GetArchitecture();
    static std::string ArchitectureOf(std::string_view processorType, bool is64Bit);
    static int TimezoneOffset();
};

}  // namespace Vornhollow
