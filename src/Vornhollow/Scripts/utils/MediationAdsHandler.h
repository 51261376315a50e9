#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// Hears the ads mediation service's rewarded-video events on the main-scene root and settles the pending video
// reward: paid when the video rewards, reported when it fails, and let go when it is closed with neither.
namespace Vornhollow {

class MediationAdsHandler : public mw::Component {
public:
    /// True for good once a handler has subscribed to the service's events.
    static inline bool init = false;

    std::string_view TypeName() const override { return "MediationAdsHandler"; }

    static void RewardedVideoOnAdOpenedEvent();
    static void RewardedVideoOnAdClosedEvent();
    static void RewardedVideoOnAdStartedEvent();
    static void RewardedVideoOnAdEndedEvent();
    static void RewardedVideoOnAdRewardedEvent(const std::string& placement);
    static void RewardedVideoOnAdShowFailedEvent(const std::string& error);

protected:
    void Awake() override;
};

}  // namespace Vornhollow
