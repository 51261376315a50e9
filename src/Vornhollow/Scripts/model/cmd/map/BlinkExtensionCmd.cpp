/*
 * Looks up a building by uid and passes its extension objects of the given short name to the blink
 * helper, while an unknown uid ends with a logged error.
 */
#include "Vornhollow/Scripts/model/cmd/map/BlinkExtensionCmd.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/utils/BlinkGameobjectUtil.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void BlinkExtensionCmd::Run(int buildingUid, const std::string& shortName) {
    const BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(buildingUid);
    if (!building) return mw::Log::Error("BlinkExtensionCmd unknown building {}", buildingUid);
    BlinkGameobjectUtil::Blink(building->GetExtensionRefsByShortName(shortName));
}

}  // namespace Vornhollow
