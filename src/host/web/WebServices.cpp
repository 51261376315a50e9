#include "host/web/WebServices.h"

#include <memory>

#include "engine/core/Configuration.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/MemoryClipboard.h"
#include "engine/services/Services.h"
#include "host/common/JsonFilePreferences.h"
#include "host/web/WebDevice.h"
#include "host/web/WebFileStore.h"
#include "host/web/WebUrlOpener.h"

namespace mw {

void WebServices::Install(std::string appVersion, std::string bundleId) {
    auto& services = Services::Get();
    // Preferences keep a reference to the file store, so they go after it and before it is replaced.
    services.preferences.Reset();
    services.files.Set(std::make_unique<WebFileStore>());
    services.preferences.Set(std::make_unique<JsonFilePreferences>(*services.files));
    services.device.Set(std::make_unique<WebDevice>(std::move(appVersion), std::move(bundleId)));
    services.urls.Set(std::make_unique<WebUrlOpener>());
    // The page's clipboard answers only inside a press and asks the player first, which a game cannot wait for.
    services.clipboard.Set(std::make_unique<MemoryClipboard>());
    services.remoteConfig.Set(std::make_unique<LocalRemoteConfig>(Configuration::Get().RemoteSettings()));
}

}  // namespace mw
