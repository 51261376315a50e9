/*
 * Starts the fade and hands the rest of the city change to a routine, which prepares the player
 * data and later loads the city.
 */
#include "Vornhollow/Scripts/model/cmd/city/ChangeCityCmd.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/LoadCityCmd.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vornhollow {

void ChangeCityCmd::Run(int cityIndex) {
    auto& screen = ScreenProxy::instance();
    auto* root = screen.initializer.TryGet();
    // Tested before the fade: without a root no routine could run, and the screen would fade for a
    // load that never starts.
    if (!root) return mw::Log::Error("ChangeCityCmd has no main-scene root to change the city on");
    screen.FadeInOut();
    root->StartRoutine(Change(cityIndex));
}

mw::Routine ChangeCityCmd::Change(int cityIndex) {
    co_await mw::Seconds(ScreenProxy::ANI_SEC);
    PlayerProxy::instance().PrepareCityLoad(cityIndex);
    co_await mw::Seconds(ScreenProxy::ANI_SEC);
    LoadCityCmd::Run(cityIndex);
}

}  // namespace Vornhollow
