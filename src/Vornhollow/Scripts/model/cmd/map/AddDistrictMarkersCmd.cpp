/*
 * Looks up each available locked district, notes whether it still cannot be unlocked, and hands
 * the whole map to MarkerProxy in one call.
 */
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "engine/core/OrderedMap.h"

namespace Vornhollow {

void AddDistrictMarkersCmd::Run() {
    auto& districts = DistrictProxy::instance();
    mw::OrderedMap<District*, bool> lockedByDistrict;
    for (const District* waiting : districts.GetAvailableLockedDistricts()) {
        // The list gives const pointers but the map needs mutable ones, hence the lookup by uid; a
        // district not found gets no marker.
        District* district = districts.GetDistrictByUid(waiting->uid);
        if (district) lockedByDistrict[district] = !UnlockDistrictUtils::CanUnlock(district->uid);
    }
    MarkerProxy::instance().AddMarkerForDistricts(lockedByDistrict);
}

}  // namespace Vornhollow
