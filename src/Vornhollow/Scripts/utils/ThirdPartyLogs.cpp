/*
 * Turns game milestones into named events for the attribution SDK and, apart from the days-played
 * ones, for the social SDK too. Attribution calls go out unconditionally, while social ones first
 * pass an IsInitialized check, so an event raised before that SDK is ready reaches attribution
 * alone. No state is kept here: totals and day counts come from the caller, and calling twice
 * reports twice.
 */
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "Vornhollow/Scripts/utils/MWAttributionObjectScript.h"
#include "Vornhollow/Scripts/utils/MediationAdsHandler.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AdsSdk.h"
#include "engine/services/AttributionSdk.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

// Matched exactly, not as lower bounds: a total of 5 earns the extra event, 4 and 6 do not.
constexpr std::array kVideoThresholds{1, 3, 5, 10};
const std::map<int, const char*> kDayEvents{{1, "end_day_1"}, {2, "end_day_2"},   {3, "end_day_3"},
                                            {5, "end_day_5"}, {10, "end_day_10"}, {15, "end_day_15"}};

bool IsOneOf(int value, std::span<const int> thresholds) {
    return std::ranges::find(thresholds, value) != thresholds.end();
}

}  // namespace

void ThirdPartyLogs::OnSetupStart(mw::Component& root) {
    root.gameObject().AddComponent<MWAttributionObjectScript>();
    root.gameObject().AddComponent<MediationAdsHandler>();
    mw::Log::Debug("ThirdPartyAttribution OnSetupStart");
    const std::string trackingUserId;  // TODO(KestruneProxy): KestruneProxy::instance().GetKestruneUserid()
    mw::Services::Get().attribution.Get().SetCustomerUserId(trackingUserId);
    mw::Services::Get().ads.Get().SetUserId(trackingUserId);
}

// Sends the plain event for each completed video and, at a threshold, a second one with the total
// in its name: the third video gives both "Video Reward Complete" and "Video Reward Complete 3".
void ThirdPartyLogs::OnRewardedVideoCompleted(const std::string& videoName, int totalVideosWatched) {
    SendVideoEvent(VIDEO_REWARD_COMPLETE, videoName);
    if (IsOneOf(totalVideosWatched, kVideoThresholds))
        SendVideoEvent(std::string(VIDEO_REWARD_COMPLETE) + " " + std::to_string(totalVideosWatched), videoName);
}

void ThirdPartyLogs::OnRewardedVideoFailed(const std::string& videoName) {
    SendVideoEvent(VIDEO_REWARD_FAILED, videoName);
}

// Both receivers get the same value, but under keys that differ in case: "Location" for
// attribution, "location" for the social SDK.
void ThirdPartyLogs::SendVideoEvent(const std::string& eventName, const std::string& videoName) {
    mw::Services::Get().attribution.Get().SendEvent(eventName, {{"Location", videoName}});
    SocialLogAppEvent(eventName, {{"location", videoName}});
}

void ThirdPartyLogs::OnUnlockDistrict(int cityIndex, int districtLevel) {
    // Attribution takes its parameters as text and the social SDK as numbers here, so city 2 is
    // sent as "2" and as 2.0.
    mw::Services::Get().attribution.Get().SendEvent(
        "Unlock District", {{"City", std::to_string(cityIndex)}, {"DistrictLevel", std::to_string(districtLevel)}});
    SocialLogAppEvent("Unlock District", {{"City", double(cityIndex)}, {"DistrictLevel", double(districtLevel)}});
}

void ThirdPartyLogs::OnUnlockCity(int cityIndex, bool progress) {
    // The way of unlocking is part of the event name, not a parameter, so the two ways arrive as
    // separate events.
    const std::string name = progress ? "Unlock City By Progress" : "Unlock City By Gems";
    mw::Services::Get().attribution.Get().SendEvent(name, {{"City", std::to_string(cityIndex)}});
    SocialLogAppEvent(name, {{"City", double(cityIndex)}});
}

void ThirdPartyLogs::OnTutorialCompleted() {
    mw::Services::Get().attribution.Get().SendTutorialCompleted();
    // This is a dedicated SDK call rather than a named event, so it bypasses SocialLogAppEvent and
    // has to repeat its initialisation check.
    if (mw::Services::Get().social.Get().IsInitialized()) mw::Services::Get().social.Get().LogTutorialCompleted();
}

void ThirdPartyLogs::OnLogDaysPlayed(int days) {
    const auto it = kDayEvents.find(days);
    if (it == kDayEvents.end()) return;
    mw::Services::Get().attribution.Get().SendEvent(it->second, {});
}

void ThirdPartyLogs::DeductCurrency(const CurrencyData&) {}

void ThirdPartyLogs::ChangeCurrency(const CurrencyData&) {}

void ThirdPartyLogs::SocialLogAppEvent(const std::string& name, const mw::SocialSdk::Parameters& parameters) {
    auto& social = mw::Services::Get().social.Get();
    if (social.IsInitialized()) social.LogAppEvent(name, parameters);
}

}  // namespace Vornhollow
