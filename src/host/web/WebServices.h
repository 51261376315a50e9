#pragma once

#include <string>

// Fills the engine's service slots with the kinds the browser host uses: files and preferences in the browser's
// local storage, the browser's facts, addresses opened in a new tab, a clipboard inside the program, and the remote
// settings stand-in serving the configuration's `remoteSettings`. Load the configuration first.
namespace mw {

class WebServices {
public:
    static void Install(std::string appVersion, std::string bundleId);
};

}  // namespace mw
