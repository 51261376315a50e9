#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

// The social network's app events: initialised once per run, then told of activations and named events. The game
// ships with a stand-in that only writes a debug line for each call and reports itself ready on a later frame.
namespace mw {

class SocialSdk {
public:
    using Value = std::variant<std::string, double>;
    using Parameters = std::map<std::string, Value>;

    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(const std::string& appId, const std::string& clientToken, const std::string& locale,
                      std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogTutorialCompleted() = 0;

    /// The one that ships: it writes a debug line for each call.
    static std::unique_ptr<SocialSdk> StandIn();
};

}  // namespace mw
