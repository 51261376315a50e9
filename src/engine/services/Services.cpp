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
    static Services instance;
    return instance;
}

void Services::UseMemory() {
    preferences.Set(std::make_unique<MemoryPreferences>());
    files.Set(std::make_unique<MemoryFileStore>());
    device.Set(std::make_unique<FixedDevice>());
    urls.Set(std::make_unique<RecordingUrlOpener>());
    clipboard.Set(std::make_unique<MemoryClipboard>());
    remoteConfig.Set(std::make_unique<LocalRemoteConfig>(Json::object()));
}

void Services::Clear() {
    preferences.Reset();
    files.Reset();
    device.Reset();
    urls.Reset();
    clipboard.Reset();
    remoteConfig.Reset();
}

}  // namespace mw
