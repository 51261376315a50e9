/*
 * Adds up, per utility, what the scene's supply structures cost and produce and what its buildings
 * use, and logs the totals. CheckDistribution zeroes the maps keyed by resource type, then sends
 * supply street elements to AddStructure and each building with its extensions to AddExtension and
 * AddBuildingUsage. These helpers only add to or subtract from the maps, so they rely on that
 * reset for totals that describe a single run. CheckCosts, CheckCHF and CheckDistricts leave the
 * maps alone and can be called on their own in any order.
 */
#include "Vornhollow/Scripts/model/cmd/editor/BalancingCheckCmd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {
namespace {

// The city's usage is summed with every building at this level, while AddExtension asks for a
// building's use at level 1.
constexpr int kUsageApartmentsLevel = 5;
// In the same unit as the usage totals, which the log divides by 60, so the limit matches a logged
// usage of 1.
constexpr float kLeastUseForAnExtension = 60;

// Falls back to the full name when no short one is found, so the lookups by name still get a text
// to work with.
std::string ShortName(const std::string& fullName) {
    const auto shortName = ElementNameUtil::GetShortNameByFullObjectName(fullName);
    return shortName ? std::string(*shortName) : fullName;
}

// Plain function pointers keep the table below constexpr. Its order decides ties, because the
// search stops at the first match.
struct ExtensionKind {
    bool (*matches)(std::string_view);
    ResourceType type;
};

// Garbage first: a name that could match two utilities counts for the first.
constexpr std::array kExtensionKinds{
    ExtensionKind{&ElementNameUtil::IsGarbageExtension, ResourceType::GARBAGE},
    ExtensionKind{&ElementNameUtil::IsWaterExtension, ResourceType::WATER},
    ExtensionKind{&ElementNameUtil::IsElectricityExtension, ResourceType::ELECTRICITY},
};

}  // namespace

BalancingCheckCmd::BalancingCheckCmd() : bu(BalancingUtils::instance()), rproxy(ResourceProxy::instance()) {}

void BalancingCheckCmd::CheckDistribution() {
    // Assigning zero rather than clearing leaves an entry for each listed resource, and keeps a
    // second run from adding on top of the first.
    for (const ResourceType rt : ResourceTypeUtil::AllResources) {
        resourceTypeToExtensions[rt] = 0;
        resourceTypeToStructures[rt] = 0;
        resourceTypeToCosts[rt] = 0;
        resourceTypeToProduction[rt] = 0;
        resourceTypeToUsage[rt] = 0;
    }
    for (const mw::GameObject* object : MapUtils::GetAllStreetElementObjects()) {
        const ResourceType rt =
            ResourceTypeUtil::GetResourceTypeByMapElementType(ElementNameUtil::GetMTypeByName(object->name()));
        // Street elements that supply no utility map to UNDEFINED and stay out of the totals.
        if (rt != ResourceType::UNDEFINED) AddStructure(ShortName(object->name()), rt);
    }
    for (BuildingReferences* building : MapUtils::GetAllBuildingReferences()) {
        // A wrong level is only reported. The building is still counted below.
        if (building->districtLevel <= 0)
            mw::Log::Error("invalid index for buidling {}", building->gameObject().name());
        for (const auto& extension : building->extensions) {
            const mw::GameObject* object = extension.TryGet();
            if (!object) continue;
            const std::string shortName = ShortName(object->name());
            for (const auto& kind : kExtensionKinds) {
                if (!kind.matches(shortName)) continue;
                AddExtension(*building, shortName, kind.type);
                // One extension counts for one utility at most. Without the break, a name matching
                // two kinds would be booked twice.
                break;
            }
        }
        // The savings of the extensions are already subtracted by now, so a total can be below
        // zero until this adds the building's full use. The final sum is the net usage.
        AddBuildingUsage(*building);
    }
    for (const ResourceType rt : ResourceTypeUtil::AllResources) {
        // The number in brackets is the count of structures. Both totals are divided by 60 for the
        // log, so a usage of 90 is shown as 1.5.
        mw::Log::Debug("{} ({}) usage {}, production {}", mw::EnumName(rt), resourceTypeToStructures[rt],
                       mw::FloatText(resourceTypeToUsage[rt] / 60), mw::FloatText(resourceTypeToProduction[rt] / 60));
    }
}

// Both multipliers are looked up by the short name, so callers have to shorten the object's name
// first.
void BalancingCheckCmd::AddStructure(const std::string& shortName, ResourceType rt) {
    const float priceMult = BalanceMults::GetResourceStructurePriceMult(shortName);
    const float productionMult = BalanceMults::GetResourceStructureProductionMult(shortName);
    // Counted at the highest level, which makes the sum the most the city could produce, not what
    // it produces now.
    resourceTypeToProduction[rt] +=
        ResourceProxy::CalculateProducingResources(BalancingUtils::MAX_LEVEL, productionMult);
    // Starts with the price of activation, and the loop adds the level-up prices, so the sum
    // covers buying the structure and upgrading it.
    float costs = ResourceProxy::GetCostsToActivate(Currency::SOFT, priceMult);
    for (int level = 1; level <= BalancingUtils::MAX_LEVEL; ++level)
        costs += ResourceProxy::CalculateLevelUpCostsByUpgradeLevel(level, priceMult).value;
    resourceTypeToCosts[rt] += costs;
    resourceTypeToStructures[rt] += 1;
}

void BalancingCheckCmd::AddExtension(BuildingReferences& building, const std::string& extensionShortName,
                                     ResourceType rt) {
    const float use = bu.GetUsingResources(building, 1).GetValueByType(rt);
    // A low use is reported but does not stop the booking. The extension's price, saving and count
    // go into the totals all the same.
    if (use < kLeastUseForAnExtension) {
        mw::Log::Error("Building has an extension for a property {} but no using value. building {}, extension {}",
                       mw::EnumName(rt), building.gameObject().name(), extensionShortName);
    }
    resourceTypeToCosts[rt] += bu.CalculateExtensionPrice(building, extensionShortName);
    resourceTypeToUsage[rt] -= bu.CalculateResourceUsageDecrement(building, extensionShortName, use);
    resourceTypeToExtensions[rt] += 1;
}

void BalancingCheckCmd::AddBuildingUsage(BuildingReferences& building) {
    const BuildingResources use = bu.GetUsingResources(building, kUsageApartmentsLevel);
    for (const ResourceType rt : ResourceTypeUtil::AllResources) resourceTypeToUsage[rt] += use.GetValueByType(rt);
}

// Keeps both level arguments at 1, so that the sort in CheckCosts and the incomes it reports rest
// on the same figure.
float BalancingCheckCmd::GetRentPerApartment(BuildingReferences& building) const {
    return bu.GetRentPerApartment(building, 1, 1);
}

void BalancingCheckCmd::CheckCosts() {
    std::vector<BuildingReferences*> list;
    for (const auto& ref : BuildingProxy::instance().buildingsList)
        if (BuildingReferences* building = ref.TryGet()) list.push_back(building);
    // The order shapes the result, because CheckCosts accumulates income along the list: lower
    // districts first and, within a district, lower rents first. Buildings equal in both keep
    // their order from the proxy.
    std::ranges::stable_sort(list, [this](BuildingReferences* a, BuildingReferences* b) {
        if (a->districtLevel != b->districtLevel) return a->districtLevel < b->districtLevel;
        return GetRentPerApartment(*a) < GetRentPerApartment(*b);
    });
    float total = 0;
    float averageSum = 0;
    int averageCount = 0;
    for (BuildingReferences* building : list) {
        const BuildingOperation operation = building->GetBuildingOperation();
        // Common buildings are left out before their income is added, so they affect neither the
        // running total nor the average.
        if (BuildingOperationUtil::IsCommonBuilding(operation)) continue;
        // A price of 500 against an income of 200 gives 2.5, which half to even turns into a ratio
        // of 2, not 3.
        const float price = bu.GetPriceForBuilding(*building, Currency::SOFT);
        const float income = GetRentPerApartment(*building);
        // Half to even, as the designers' sheets round.
        const float ratio = std::nearbyint(price / income);
        // Added before the division, so a building's own income is part of the total its price is
        // measured against.
        total += income;
        // Rounded to two decimals: a price of 500 against a total of 1500 gives 33.33, then 33,
        // then 0.33.
        const float overall = std::nearbyint(price / total * 100) / 100;
        // Ratios that round to zero stay out of the average. A price of 1 against a total of 1000
        // becomes 0.1, then 0, and is not counted.
        if (overall > 0) {
            averageSum += overall;
            ++averageCount;
        }
        // Until a ratio has been counted, the average is shown as 0 instead of dividing by zero.
        const float average = averageCount ? averageSum / static_cast<float>(averageCount) : 0;
        mw::Log::Debug("Upfront (D:{}, {}), Price {}, Income {}, Ratio {}, RatioOverall {}, IncomeAll {}, Avg {}",
                       building->districtLevel, mw::EnumName(operation), PresentationUtil::CurrencyLong(price),
                       PresentationUtil::CurrencyPerMin(income), mw::FloatText(ratio), mw::FloatText(overall),
                       PresentationUtil::CurrencyPerMin(total), mw::FloatText(average));
    }
}

void BalancingCheckCmd::CheckCHF() {
    mw::Log::Debug("BalancingCheckCmd CheckCHF");
    // Scanned once and reused for the three service types.
    const auto buildings = MapUtils::GetAllBuildingReferences();
    for (const CHFType type : {CHFType::CRIME, CHFType::HEALTH, CHFType::FIREEMERGENCY}) {
        int count = 0;
        for (BuildingReferences* building : buildings) {
            if (CHFTypeUtil::GetCHFTypeByBuildingOperation(building->GetBuildingOperation()) != type) continue;
            mw::Log::Debug("BalancingCheckCmd CheckCHF found {}, name {}, districtlevel {}", mw::EnumName(type),
                           building->gameObject().name(), building->districtLevel);
            ++count;
        }
        mw::Log::Debug("BalancingCheckCmd CheckCHF {} total {}", mw::EnumName(type), count);
    }
}

void BalancingCheckCmd::CheckDistricts() {
    std::string line;
    // Builds a single line of entries such as "7"=>2, with a uid and its district level, each
    // closed by a comma. Without a district list the line is logged empty.
    if (const auto* districts = DistrictProxy::instance().GetDistricts()) {
        for (const auto& ref : *districts)
            if (const District* district = ref.TryGet())
                line += "\"" + std::to_string(district->uid) + "\"=>" + std::to_string(district->districtLevel) + ",";
    }
    mw::Log::Debug("{}", line);
}

}  // namespace Vornhollow
