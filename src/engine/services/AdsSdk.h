#pragma once

#include <functional>
#include <memory>
#include <string>

// Rewarded video through an ads mediation service. The game ships with a stand-in of its own (StandInAdsSdk) that
// plays a short clip in place of an advert.
namespace mw {

class AdsSdk {
public:
    struct Listener {
        std::function<void()> initialized;
        std::function<void(bool available)> availabilityChanged;
        std::function<void()> opened;
        std::function<void()> started;
        std::function<void()> ended;
        std::function<void(const std::string& placement)> rewarded;
        std::function<void()> closed;
        std::function<void(const std::string& error)> showFailed;
    };

    virtual ~AdsSdk() = default;
    virtual void SetListener(Listener listener) = 0;
    virtual void SetAdapterDebug(bool enabled) = 0;
    virtual void SetTrackNetworkState(bool enabled) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// Initialises for rewarded video only.
    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// The one that ships.
    static std::unique_ptr<AdsSdk> StandIn();
};

}  // namespace mw
