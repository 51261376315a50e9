/*
 * Keeps a building's pause state in step with its incidents, listening to CHFProxy from mediator
 * start to stop. An added incident pauses the building at once. A removed one resumes it only
 * after a check of the resources the building uses.
 */
#include "Vornhollow/Scripts/view/services/CHFObserverMediator.h"

#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/model/vo/CHFOccurrence.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CHFObserverMediator);

void CHFObserverMediator::OnStartUpMediator(bool start) {
    auto& services = CHFProxy::instance();
    services.Listen(start, CHFProxy::EVENT_OCCURRENCE_ADDED, {this, &CHFObserverMediator::OnOccurrenceAdded});
    services.Listen(start, CHFProxy::EVENT_OCCURRENCE_REMOVED, {this, &CHFObserverMediator::OnOccurrenceRemoved});
}

void CHFObserverMediator::OnOccurrenceAdded(const EventData& ed) {
    PauseBuildingCmd().Run(ed.DataRecord<CHFOccurrence>()->buildingUid, true, false);
}

void CHFObserverMediator::OnOccurrenceRemoved(const EventData& ed) {
    const int uid = ed.DataRecord<CHFOccurrence>()->buildingUid;
    const auto uses = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(uid);
    // The call lists the resources that fall short. If even one is listed, the building stays
    // paused, and this handler does not try again later.
    if (!ResourceProxy::instance().HasNotEnoughAvailableForTick(uses).empty()) return;
    PauseBuildingCmd().Run(uid, false, false);
}

}  // namespace Vornhollow
