/*
 * Passes the game's ad requests on to the engine's ads service, and asks for a video only when one
 * can be shown.
 */
#include "Vornhollow/Scripts/utils/AdsHandler.h"

#include "Vornhollow/Scripts/utils/MediationAdsHandler.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace Vornhollow {

bool AdsHandler::IsVideoReady() {
    // The flag is tested first, so the service is not asked before `init` is true.
    return MediationAdsHandler::init && mw::Services::Get().ads->IsRewardedVideoAvailable();
}

void AdsHandler::Show(const std::string& placement) {
    if (!IsVideoReady()) return;
    mw::Log::Debug("AdsHandler Show {}", placement);
    mw::Services::Get().ads->ShowRewardedVideo(placement);
}

void AdsHandler::OnApplicationPause(bool paused) {
    mw::Log::Debug("AdsHandler OnApplicationPause {}", paused ? "True" : "False");
    mw::Services::Get().ads->OnApplicationPause(paused);
}

}  // namespace Vornhollow
