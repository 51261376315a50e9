/*
 * Answers the questions of Device from one public struct of values, with no call to the system.
 */
#pragma once

#include "engine/services/Device.h"

// A device whose facts are plain fields, for tests and for hosts that know them all at start-up.
namespace mw {

class FixedDevice : public Device {
public:
    // The defaults describe a complete device, so a test sets only the facts it cares about.
    struct Facts {
        std::string appVersion = "1.0.0";
        std::string bundleId = "app.marrowick";
        std::string platform = "Test";
        std::string systemLanguage = "English";
        std::string systemLanguageCode = "en";
        std::string deviceModel = "Test device";
        Reachability reach = Reachability::LocalNetwork;
        std::string processorType = "x86_64";
        int timeZoneOffsetSeconds = 0;
    };

    FixedDevice() = default;
    // In the initialiser the outer `facts` is the field and the inner one the parameter, which is
    // moved from.
    explicit FixedDevice(Facts facts) : facts(std::move(facts)) {}

    std::string AppVersion() const override { return facts.appVersion; }
    std::string BundleId() const override { return facts.bundleId; }
    std::string Platform() const override { return facts.platform; }
    std::string SystemLanguage() const override { return facts.systemLanguage; }
    std::string SystemLanguageCode() const override { return facts.systemLanguageCode; }
    std::string DeviceModel() const override { return facts.deviceModel; }
    Reachability Reach() const override { return facts.reach; }
    std::string ProcessorType() const override { return facts.processorType; }
    int TimeZoneOffsetSeconds() const override { return facts.timeZoneOffsetSeconds; }

    // Public and read afresh by each getter, so a change made after construction, such as `reach`
    // set to None, shows in the next call.
    Facts facts;
};

}  // namespace mw
