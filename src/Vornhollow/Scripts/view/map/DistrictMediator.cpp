/*
 * Hands a city scene's districts, buildings and street elements to their models, then colours the
 * districts by whether they can be unlocked. Start runs OnProxySetup directly if the models are
 * already set up; otherwise the setup event does. OnStartUpMediator controls the visible side: it
 * recolours on start and after unlock or marker events, working on the list that OnProxySetup
 * filled.
 */
#include "Vornhollow/Scripts/view/map/DistrictMediator.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(DistrictMediator);

void DistrictMediator::Start() {
    mw::Log::Debug("DistrictMediator Start");
    auto& player = PlayerProxy::instance();
    // Registered before the direct call, because OnProxySetup removes the listener when it
    // completes. Registered afterwards, it would stay and a later event could add everything
    // again.
    player.StartListening(PlayerProxy::EVENT_PROXIES_DID_SETUP, {this, &DistrictMediator::OnProxySetup});
    if (player.allProxiesSetup) OnProxySetup(EventData::EMPTY());
}

// Covers an object destroyed before its setup has completed and removed the listener.
void DistrictMediator::OnDestroy() {
    PlayerProxy::instance().StopListening(PlayerProxy::EVENT_PROXIES_DID_SETUP,
                                          {this, &DistrictMediator::OnProxySetup});
}

void DistrictMediator::OnProxySetup(const EventData&) {
    mw::Log::Debug("DistrictMediator OnProxySetup");
    districts.clear();
    if (content) {
        for (District* district : content->GetComponentsInChildren<District>(true)) districts.emplace_back(district);
    }
    // Stable, so districts of equal level keep the order in which they were found: levels 3, 1, 3
    // become 1, 3, 3 with the first 3 still ahead of the second.
    std::ranges::stable_sort(districts, {}, [](const mw::Ref<District>& d) { return d->districtLevel; });
    DistrictProxy::instance().districts = districts;

    if (AllBuildings.empty()) return mw::Log::Error("AllBuildings are not set in DistrictMediator ");
    auto& buildings = BuildingProxy::instance();
    for (const auto& building : AllBuildings) {
        // A negative level or uid is reported but does not keep the building out; it is still
        // added below.
        if (building && building->districtLevel < 0)
            mw::Log::Error("DistrictMediator building has no district level: {}", building->buildingName());
        if (building && building->districtUid < 0)
            mw::Log::Error("DistrictMediator building has no district uid: {}", building->buildingName());
        buildings.AddBuilding(building.TryGet());
    }
    auto& streets = StreetProxy::instance();
    for (const auto& element : AllStreetElements) streets.AddSE(element.TryGet());
    PlayerProxy::instance().StopListening(PlayerProxy::EVENT_PROXIES_DID_SETUP,
                                          {this, &DistrictMediator::OnProxySetup});
}

void DistrictMediator::OnStartUpMediator(bool start) {
    if (content) content->SetActive(start);
    DistrictProxy::instance().Listen(start, DistrictProxy::EVENT_UNLOCK_DISTRICT,
                                     {this, &DistrictMediator::OnUnlockDistrct});
    // Shares the unlock handler, which ignores the event's data and checks the whole list again.
    MarkerProxy::instance().Listen(start, MarkerProxy::EVENT_ADD_MARKERS, {this, &DistrictMediator::OnUnlockDistrct});
    if (start) UpdateDistrictColors();
}

void DistrictMediator::OnUnlockDistrct(const EventData&) { UpdateDistrictColors(); }

// Sets one of two colours on every living district, so one that can no longer be unlocked loses
// its green. Before OnProxySetup has filled the list, this does nothing.
void DistrictMediator::UpdateDistrictColors() {
    for (const auto& district : districts) {
        if (!district) continue;
        if (UnlockDistrictUtils::CanUnlock(district->uid)) {
            district->SetColorGreen();
        } else {
            district->SetColorWhite();
        }
    }
}

}  // namespace Vornhollow
