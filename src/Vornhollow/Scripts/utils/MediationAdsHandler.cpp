/*
 * Subscribes static functions to the ads service and turns its events into runs of
 * CompleteVideoRewardCmd. Opened, started and ended are only logged; rewarded, closed and
 * show-failed can run the command, each with its own pair of flags. The state of the pending
 * request lives in PlayerProxy, which the closed and show-failed handlers ask before they decide.
 */
#include "Vornhollow/Scripts/utils/MediationAdsHandler.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/cmd/shop/CompleteVideoRewardCmd.h"
#include "Vornhollow/Scripts/view/AppPreloader.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/services/Services.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(MediationAdsHandler);

// The handlers are static, so the listener holds plain function pointers and none to this
// component.
void MediationAdsHandler::Awake() {
    init = true;
    // One listener serves the service: the start-up's notice of its initialisation stays with it.
    mw::Services::Get().ads->SetListener({
        .initialized = &AppPreloader::OnAdsSdkInitialized,
        .opened = &RewardedVideoOnAdOpenedEvent,
        .started = &RewardedVideoOnAdStartedEvent,
        .ended = &RewardedVideoOnAdEndedEvent,
        .rewarded = &RewardedVideoOnAdRewardedEvent,
        .closed = &RewardedVideoOnAdClosedEvent,
        .showFailed = &RewardedVideoOnAdShowFailedEvent,
    });
}

void MediationAdsHandler::RewardedVideoOnAdOpenedEvent() {
    mw::Log::Debug("MediationAdsHandler RewardedVideoOnAdOpenedEvent");
}

// A video closed before it rewarded or failed would keep its request pending, and every video button dead, until
// the next city load.
void MediationAdsHandler::RewardedVideoOnAdClosedEvent() {
    mw::Log::Debug("MediationAdsHandler RewardedVideoOnAdClosedEvent");
    // UNDEFINED means that no reward is pending, so such a close must not run the command.
    if (PlayerProxy::instance().GetCurrentVideoReward() == PlayerReward::UNDEFINED) return;
    CompleteVideoRewardCmd().Run(false, false);
}

void MediationAdsHandler::RewardedVideoOnAdStartedEvent() {
    mw::Log::Debug("MediationAdsHandler RewardedVideoOnAdStartedEvent");
}

void MediationAdsHandler::RewardedVideoOnAdEndedEvent() {
    mw::Log::Debug("MediationAdsHandler RewardedVideoOnAdEndedEvent");
}

void MediationAdsHandler::RewardedVideoOnAdRewardedEvent(const std::string& placement) {
    mw::Log::Debug("MediationAdsHandler RewardedVideoOnAdRewardedEvent {}", placement);
    CompleteVideoRewardCmd().Run(true, false);
}

void MediationAdsHandler::RewardedVideoOnAdShowFailedEvent(const std::string& error) {
    mw::Log::Debug("MediationAdsHandler RewardedVideoOnAdShowFailedEvent {}", error);
    // A failure 30 seconds or more after the request passes true as the first flag, as a rewarded
    // video does; one after 29 passes false.
    const bool late = PlayerProxy::instance().GetSecSinceLastVideoRequestRequest() >= 30;
    CompleteVideoRewardCmd().Run(late, true);
}

}  // namespace Vornhollow
