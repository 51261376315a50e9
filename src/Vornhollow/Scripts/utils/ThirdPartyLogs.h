#pragma once

#include <string>

#include "engine/services/SocialSdk.h"

namespace mw {
class Component;
}

// The named events the game reports to the install attribution SDK and the social network's app events, beside its
// own server event log; and, at start-up, the attribution component on the main-scene root.
namespace Vornhollow {

struct CurrencyData;

class ThirdPartyLogs {
public:
    static constexpr const char* VIDEO_REWARD_COMPLETE = "Video Reward Complete";
    static constexpr const char* VIDEO_REWARD_FAILED = "Video Reward Failed";

    static void OnSetupStart(mw::Component& root);
    static void OnRewardedVideoCompleted(const std::string& videoName, int totalVideosWatched);
    static void OnRewardedVideoFailed(const std::string& videoName);
    static void SendVideoEvent(const std::string& eventName, const std::string& videoName);
    static void OnUnlockDistrict(int cityIndex, int districtLevel);
    static void OnUnlockCity(int cityIndex, bool progress);
    static void OnTutorialCompleted();
    /// Reports the days-played thresholds 1, 2, 3, 5, 10 and 15 to the attribution SDK; other values send nothing.
    static void OnLogDaysPlayed(int days);
    /// Hooks on every currency spend and gain; they report nothing.
    static void DeductCurrency(const CurrencyData& cd);
    static void ChangeCurrency(const CurrencyData& cd);
    /// Dropped while the social SDK is not initialised.
    static void SocialLogAppEvent(const std::string& name, const mw::SocialSdk::Parameters& parameters);
};

}  // namespace Vornhollow
