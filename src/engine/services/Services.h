#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/services/AdsSdk.h"
#include "engine/services/AttributionSdk.h"
#include "engine/services/Clipboard.h"
#include "engine/services/ConsentDialog.h"
#include "engine/services/Device.h"
#include "engine/services/FileStore.h"
#include "engine/services/Preferences.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SocialSdk.h"
#include "engine/services/UrlOpener.h"

// Where the engine and the game find the platform's services without knowing the host: the host fills the slots at
// start-up (`Services::Get().files.Set(...)`), everyone else calls through them (`Services::Get().files->ReadText`).
// Using a slot that nobody filled throws, which ends only the callback that tried.
namespace mw {

template <class T>
class ServiceSlot {
public:
    explicit ServiceSlot(const char* name) : name_(name) {}

    void Set(std::unique_ptr<T> service) { service_ = std::move(service); }
    void Reset() { service_.reset(); }
    explicit operator bool() const { return service_ != nullptr; }

    /// The service, or nullptr when nobody set one up.
    T* TryGet() const { return service_.get(); }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }
    T& Get() const {
        if (!service_) throw std::logic_error(std::string("no ") + name_ + " service was set up");
        return *service_;
    }

private:
    const char* name_;
    std::unique_ptr<T> service_;
};

class Services {
public:
    static Services& Get();
    /// The outside SDKs start as their stand-ins; a host may bring others.
    Services();

    /// Fills every slot with its in-memory kind (the remote configuration serves no keys), for tests.
    void UseMemory();
    /// Empties every slot.
    void Clear();
    void UseStandInSdks();

    // Files come first: stored preferences write through them, so they must go after the preferences.
    ServiceSlot<FileStore> files{"FileStore"};
    ServiceSlot<Preferences> preferences{"Preferences"};
    ServiceSlot<Device> device{"Device"};
    ServiceSlot<UrlOpener> urls{"UrlOpener"};
    ServiceSlot<Clipboard> clipboard{"Clipboard"};
    ServiceSlot<RemoteConfig> remoteConfig{"RemoteConfig"};
    ServiceSlot<ConsentDialog> consent{"ConsentDialog"};
    ServiceSlot<SocialSdk> social{"SocialSdk"};
    ServiceSlot<AdsSdk> ads{"AdsSdk"};
    ServiceSlot<AttributionSdk> attribution{"AttributionSdk"};
};

}  // namespace mw
