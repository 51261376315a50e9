#include "Vornhollow/Scripts/cmd/lifecycle/CityGoesIntoBackgroundCmd.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void CityGoesIntoBackgroundCmd::Run(bool applicationPause) {
    mw::Log::Debug("CityGoesIntoBackgroundCmd {}", applicationPause);
    // TODO(PlayerProxy): the guards: without allProxiesSetup the error "CityGoesIntoBackgroundCmd wont continue because
    // app did not setup" (and, when isAppPaused, "... because app was already in background"); when isAppPaused
    // "CityGoesIntoBackgroundCmd wont continue because app was already in background"; without CityLoadedAndSetup()
    // "CityGoesIntoBackgroundCmd city not loaded, cant continue"
    // TODO(CarProxy): LeaveCarCmd().Run() while CarProxy.IsInCar(), LeaveHeliCmd().Run() while HeliProxy.IsInHeli()
    // TODO(LogProxy): secondsInForeground = now - LogProxy.appWentIntoForegroundTimestamp
    // TODO(LogStreetElementProgressCmd): LogStreetElementProgressCmd.RunOnCityBackground()
    // TODO(LogProxy): the log line "background" with applicationPause ? "1" : "0" and secondsInForeground
    // TODO(SendKestruneEventCmd): SendKestruneEventCmd().Run("logout")
    // TODO(SoundProxy): SoundProxy::instance().StopAll()
    ScreenProxy::instance().UnselectMainNav();
    // TODO(MarkerProxy): MarkerProxy::instance().RemoveAllMarkers()
    // TODO(LogProxy): LogProxy::instance().FlushMessages()
    // TODO(PlayerProxy): PlayerProxy.SetCityGoesIntoBackground(); isAppPaused = true
    // TODO(AllProxies): SaveDataImmediatelyIfDirty() on every model of AllProxies::List(), first to last
}

}  // namespace Vornhollow
