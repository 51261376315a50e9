/*
 * Leaves the city in a fixed order once three guards have passed: the app is set up, it is not
 * paused yet, and a city is loaded. Rides, logs and screen state come first, then the background
 * stamp and the paused flag, and the models are saved last, so the saving sees what the earlier
 * steps changed. While the flag is set, a second call ends at the guard.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoBackgroundCmd.h"

#include "Vornhollow/Scripts/model/AllProxies.h"
#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/LogStreetElementProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/RideView.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void CityGoesIntoBackgroundCmd::Run(bool applicationPause) {
    auto& player = PlayerProxy::instance();
    if (!player.allProxiesSetup) {
        mw::Log::Error("CityGoesIntoBackgroundCmd wont continue because app did not setup");
        if (player.isAppPaused)
            mw::Log::Error("CityGoesIntoBackgroundCmd wont continue because app was already in background");
        return;
    }
    if (player.isAppPaused)
        return mw::Log::Error("CityGoesIntoBackgroundCmd wont continue because app was already in background");
    if (!player.CityLoadedAndSetup()) return mw::Log::Error("CityGoesIntoBackgroundCmd city not loaded, cant continue");

    RideView::LeaveAny();
    auto& log = LogProxy::instance();
    // Needs the timestamp of the last foreground, which CityGoesIntoForegroundCmd fills in when it
    // is still zero.
    const int secondsInForeground = TimeUtil::CurrentSec() - log.appWentIntoForegroundTimestamp;
    LogStreetElementProgressCmd().RunOnCityBackground();
    ServerLogCmd().Run("background", applicationPause ? 1 : 0, secondsInForeground);
    // TODO(SendKestruneEventCmd): SendKestruneEventCmd().Run("logout")
    SoundProxy::instance().StopAll();
    ScreenProxy::instance().UnselectMainNav();
    MarkerProxy::instance().RemoveAllMarkers();
    // Flushed after the log commands above have run, not before.
    log.FlushMessages();
    player.SetCityGoesIntoBackground();
    player.isAppPaused = true;
    // The list may hold null entries, which are skipped.
    for (auto* model : AllProxies::List())
        if (model) model->SaveDataImmediatelyIfDirty();
}

}  // namespace Vornhollow
