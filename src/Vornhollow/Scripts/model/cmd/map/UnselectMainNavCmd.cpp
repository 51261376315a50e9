/*
 * Resets the navigation and the map together: the main entry is unselected, all markers go, and
 * the district markers are added last so that the removal does not take them too.
 */
#include "Vornhollow/Scripts/model/cmd/map/UnselectMainNavCmd.h"

#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void UnselectMainNavCmd::Run() {
    mw::Log::Debug("UnselectMainNavCmd Run");
    ScreenProxy::instance().UnselectMainNav();
    MarkerProxy::instance().RemoveAllMarkers();
    AddDistrictMarkersCmd().Run();
}

}  // namespace Vornhollow
