#pragma once

#include <string>

// Fills the engine's service slots with the kinds a desktop host uses: files and preferences in the data folder,
// the machine's facts, xdg-open for addresses, an in-program clipboard, and the remote settings stand-in serving the
// configuration's `remoteSettings`. Load the configuration first.
namespace mw {

class DesktopServices {
public:
    static void Install(const std::string& dataFolder, std::string appVersion, std::string bundleId);
};

}  // namespace mw
