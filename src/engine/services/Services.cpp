/*
 * Holds the process-wide set of service slots and fills or empties them in bulk. A new set starts
 * with its three SDK slots filled, and the other slots throw on use until something is set in
 * them.
 */
#include "engine/services/Services.h"

#include <nlohmann/json.hpp>

#include "engine/services/FixedDevice.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/MemoryClipboard.h"
#include "engine/services/MemoryFileStore.h"
#include "engine/services/MemoryPreferences.h"
#include "engine/services/RecordingUrlOpener.h"

namespace mw {

Services& Services::Get() {
    // Built on the first call, even when several threads race to make it.
    static Services instance;
    return instance;
}

Services::Services() { UseStandInSdks(); }

void Services::UseStandInSdks() {
    social.Set(SocialSdk::StandIn());
    ads.Set(AdsSdk::StandIn());
    attribution.Set(AttributionSdk::StandIn());
}

void Services::UseMemory() {
    // Replacing the preferences first destroys the old ones while the file store they may write
    // through still exists. Clear keeps the same order.
    preferences.Set(std::make_unique<MemoryPreferences>());
    files.Set(std::make_unique<MemoryFileStore>());
    device.Set(std::make_unique<FixedDevice>());
    urls.Set(std::make_unique<RecordingUrlOpener>());
    clipboard.Set(std::make_unique<MemoryClipboard>());
    remoteConfig.Set(std::make_unique<LocalRemoteConfig>(Json::object()));
    UseStandInSdks();
}

void Services::Clear() {
    preferences.Reset();
    files.Reset();
    device.Reset();
    urls.Reset();
    clipboard.Reset();
    remoteConfig.Reset();
    consent.Reset();
    social.Reset();
    ads.Reset();
    attribution.Reset();
}

}  // namespace mw
