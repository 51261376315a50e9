#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

// Install attribution: started once per run, told the customer's id and named events, and asked for the install's
// conversion data. The game ships with a stand-in that writes a debug line for each call and never has data.
namespace mw {

class AttributionSdk {
public:
    using Values = std::map<std::string, std::string>;
    struct Receiver {
        std::function<void(const std::string& data)> conversionData;
        std::function<void(const std::string& error)> conversionDataFailed;
        std::function<void(const std::string& data)> appOpenAttribution;
        std::function<void(const std::string& error)> appOpenAttributionFailed;
    };

    virtual ~AttributionSdk() = default;
    virtual void SetDebug(bool enabled) = 0;
    virtual void Init(const std::string& developerKey, const std::string& appId, Receiver receiver) = 0;
    virtual void Start() = 0;
    virtual void RequestConversionData() = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetCurrencyCode(const std::string& code) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
    virtual void SendTutorialCompleted() = 0;
    /// Turns a conversion-data text into its key-value pairs; empty when it is not such a text.
    virtual Values ParseConversionData(const std::string& data) const = 0;

    /// The one that ships: it writes a debug line for each call.
    static std::unique_ptr<AttributionSdk> StandIn();
};

}  // namespace mw
