#pragma once

#include <string>

#include "engine/services/Device.h"

// The facts of the browser the game runs in: the language the browser prefers, its user agent as the model, whether
// it is online, and the local time zone.
namespace mw {

class WebDevice : public Device {
public:
    WebDevice(std::string appVersion, std::string bundleId)
        : appVersion_(std::move(appVersion)), bundleId_(std::move(bundleId)) {}

    std::string AppVersion() const override { return appVersion_; }
    std::string BundleId() const override { return bundleId_; }
    std::string Platform() const override { return "Web"; }
    std::string SystemLanguage() const override;
    std::string SystemLanguageCode() const override;
    std::string DeviceModel() const override;
    Reachability Reach() const override;
    std::string ProcessorType() const override { return "wasm32"; }
    int TimeZoneOffsetSeconds() const override;

private:
    std::string appVersion_, bundleId_;
};

}  // namespace mw
