/*
 * Fills the city in a single call, without waiting between purchases. Run unlocks the districts
 * and gathers their components, then buys the buildings and after them the street elements,
 * counting each Buy that returns true. The Buy overloads take no result from the commands. They
 * judge success by asking the proxies before and after, so whatever is owned already is skipped
 * and a second run counts only what it adds itself.
 */
#include "Vornhollow/Scripts/model/cmd/editor/FillCityCmd.h"

#include <algorithm>
#include <vector>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyStreetElementCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/CompleteBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/BuyResourceStructureCmd.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// Tops the player's purse up to the price, so that the purchase goes through the command's own checks and charge.
void Grant(const CurrencyData& price) {
    // Adds just the shortfall: with a price of 500 and 120 in hand it grants 380, and with 500 or
    // more nothing. Any type other than HARD is measured against the soft purse.
    auto& player = PlayerProxy::instance();
    const float have = price.type == Currency::HARD ? player.HardCurrency() : player.SoftCurrency();
    if (have < price.value) player.ChangeCurrency(price.value - have, price.type);
}

// Dead references and objects without the component are dropped, so the result can be shorter than
// the input. The pointers are borrowed from the scene objects and not owned.
template <class T>
std::vector<T*> Components(const District::Objects& objects) {
    std::vector<T*> list;
    for (const auto& object : objects)
        if (const mw::GameObject* live = object.TryGet())
            if (T* component = live->GetComponent<T>()) list.push_back(component);
    return list;
}

}  // namespace

FillCityCmd::Result FillCityCmd::Run() {
    Result result;
    auto& districts = DistrictProxy::instance();
    const auto* list = districts.GetDistricts();
    // Without a district list nothing is touched, and the caller gets zero counts.
    if (!list) {
        mw::Log::Warning("FillCityCmd the city has no districts yet");
        return result;
    }
    // Gathered over the whole city before the first purchase, because the residents-first order
    // has to hold across districts and not just inside each one.
    std::vector<BuildingReferences*> buildings;
    std::vector<StreetElement*> elements;
    for (const auto& ref : *list) {
        District* district = ref.TryGet();
        if (!district) continue;
        // Every district at once, straight in the model: the unlock command opens only the next district, once
        // the buildings before it are bought, and brings a reward popup each time.
        if (const DistrictData* data = districts.GetData(district->uid); data && data->isLocked)
            districts.UnlockDistrict(district->uid, false);
        for (auto* building : Components<BuildingReferences>(district->buildings)) buildings.push_back(building);
        for (auto* element : Components<StreetElement>(district->streetElements)) elements.push_back(element);
    }
    // Nothing but a residents building may be the first; street elements too wait for one.
    std::stable_partition(buildings.begin(), buildings.end(), [](BuildingReferences* building) {
        return building->GetBuildingOperation() == BuildingOperation::RESIDENTS;
    });
    for (BuildingReferences* building : buildings) result.buildings += Buy(*building) ? 1 : 0;
    for (StreetElement* element : elements) result.streetElements += Buy(*element) ? 1 : 0;
    mw::Log::Info("FillCityCmd bought {} buildings and {} street elements", result.buildings, result.streetElements);
    return result;
}

bool FillCityCmd::Buy(BuildingReferences& building) {
    auto& proxy = BuildingProxy::instance();
    // False here means that this run bought nothing, not that something failed.
    if (proxy.GetActiveBuildingDataByUid(building.uid)) return false;
    Grant(CurrencyData(Currency::SOFT, BalancingUtils::instance().GetPriceForBuilding(building, Currency::SOFT)));
    BuyBuildingCmd().Run(building.uid, Currency::SOFT, false);
    // Looked up again because the command may have refused the purchase. Only a record that exists
    // now proves that it went through.
    const auto record = proxy.GetActiveBuildingDataByUid(building.uid);
    if (!record) return false;
    if (!record->IsBuilt()) {
        // Completion has a price of its own, in the currency that price names, so the purse is
        // topped up a second time.
        Grant(BalancingUtils::instance().GetToCompleteBuildingCosts(building.uid));
        CompleteBuildingCmd().Run(building.uid);
    }
    return true;
}

bool FillCityCmd::Buy(StreetElement& element) {
    auto& streets = StreetProxy::instance();
    const int uid = element.elementUID;
    // Turns away elements the street model does not know as well as those already active.
    if (!streets.GetStreetElementByUid(uid) || streets.IsActiveStreetElement(uid)) return false;
    // Supply structures have their own price and purchase command. The other elements are priced
    // by their type.
    if (ResourceTypeUtil::GetResourceTypeByMapElementType(element.type) == ResourceType::UNDEFINED) {
        Grant(CurrencyData(Currency::SOFT, BalancingUtils::instance().GetCostsToActivate(element.type, 1)));
        BuyStreetElementCmd().Run(uid);
    } else {
        // The multiplier is looked up by the full object name here, so the name must not be
        // shortened first.
        const float mult = BalanceMults::GetResourceStructurePriceMultByFullName(element.gameObject().name());
        Grant(CurrencyData(Currency::SOFT, ResourceProxy::GetCostsToActivate(Currency::SOFT, mult)));
        BuyResourceStructureCmd().Run(uid, Currency::SOFT);
    }
    return streets.IsActiveStreetElement(uid);
}

}  // namespace Vornhollow
