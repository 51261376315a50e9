#include "host/common/DesktopServices.h"

#include "engine/core/Configuration.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/MemoryClipboard.h"
#include "engine/services/Services.h"
#include "host/common/DesktopDevice.h"
#include "host/common/JsonFilePreferences.h"
#include "host/common/PosixFileStore.h"
#include "host/common/XdgUrlOpener.h"

namespace mw {

void DesktopServices::Install(const std::string& dataFolder, std::string appVersion, std::string bundleId) {
    auto& services = Services::Get();
    // Preferences keep a reference to the file store, so they go after it and before it is replaced.
    services.preferences.Reset();
    services.files.Set(std::make_unique<PosixFileStore>(dataFolder));
    services.preferences.Set(std::make_unique<JsonFilePreferences>(*services.files));
    services.device.Set(std::make_unique<DesktopDevice>(std::move(appVersion), std::move(bundleId)));
    services.urls.Set(std::make_unique<XdgUrlOpener>());
    // Inside the program only: a host with a window replaces it with the system clipboard.
    services.clipboard.Set(std::make_unique<MemoryClipboard>());
    services.remoteConfig.Set(std::make_unique<LocalRemoteConfig>(Configuration::Get().RemoteSettings()));
}

}  // namespace mw
