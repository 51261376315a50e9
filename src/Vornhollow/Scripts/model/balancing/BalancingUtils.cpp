/*
 * Gathers the inputs for the game's balance formulas from the proxies and scene buildings, and
 * passes them to the formula members. Calls that take a scene building or a uid use that
 * building's own district level, while street element prices and donations use the city's current
 * one. The service problem value is computed here: supply from departments and cars is summed,
 * then CHFValue sets it against the residential share. Lookups that find no building or record
 * fall back to a neutral result instead of failing.
 */
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"

#include <algorithm>
#include <limits>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/MapElementTypeUtils.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"

namespace Vornhollow {
namespace {

constexpr int kMaxCars = 6;
// Indexed by the number of cars already running: the first car costs 1, and the third, bought with
// two running, costs 4. From six cars on, kCarPriceAbove applies.
constexpr int kCarPrices[] = {1, 2, 4, 7, 11, 16};
constexpr int kCarPriceAbove = 22;

int CurrentDistrictLevel() { return DistrictProxy::instance().DistrictLevel(); }

bool PurchasedNoBuildtimeOffer() { return PlayerProxy::instance().PurchasedNoBuildtimeOffer(); }

// Sum of 1 to k, so each further level or car weighs more than the one before: 3 gives 6 and 4
// gives 10. Zero and negative input give 0.
int Triangle(int k) { return k <= 0 ? 0 : k * (k + 1) / 2; }

}  // namespace

// Built on the first call and shared by all callers afterwards.
BalancingUtils& BalancingUtils::instance() {
    static BalancingUtils utils;
    return utils;
}

// The purchase is checked before the formula in both overloads, so they have to stay in step: a
// preview by level and volume must agree with the time for a record.
int BalancingUtils::CalculateBuildingTime(const BuildingData& bd) const {
    if (PurchasedNoBuildtimeOffer()) return 0;
    return balanceBuildingTime.CalculateBuildingTime(bd);
}

int BalancingUtils::CalculateBuildingTime(int districtLevel, float volume) const {
    if (PurchasedNoBuildtimeOffer()) return 0;
    return balanceBuildingTime.CalculateBuildingTime(districtLevel, volume);
}

int BalancingUtils::GetMaxApartments(BuildingOperation bo, float volume, int buildingFloors) const {
    return balanceApartments.GetMaxApartments(bo, volume, buildingFloors);
}

int BalancingUtils::GetApartments(BuildingOperation bo, float volume, int buildingFloors,
                                  int forApartmentsLevel) const {
    return balanceApartments.GetApartments(bo, volume, buildingFloors, forApartmentsLevel);
}

bool BalancingUtils::IsCommonBuilding(BuildingOperation bo) const {
    return BuildingOperationUtil::IsCommonBuilding(bo);
}

float BalancingUtils::GetRentPerApartment(const BuildingData& data, int rentLevel) const {
    return balanceRent.GetRentPerApartment(data, rentLevel);
}

float BalancingUtils::GetRentIdle(const BuildingData& data) const {
    return balanceRent.GetRentIdle(data, data.GetApartmentsLevel());
}

float BalancingUtils::GetRentIdle(const BuildingData& data, int apartmentLevel) const {
    return balanceRent.GetRentIdle(data, apartmentLevel);
}

float BalancingUtils::GetMinIncome(float volume, float extensionMult, int districtLevel) const {
    return balanceRent.GetRentPerApartment(1, districtLevel, volume, extensionMult);
}

// Applies the plain RENT_IDLE share to the level 1 rent, because BalanceRent's own idle formula
// needs a BuildingData. The product is rounded by ReadablePrice after the multiplication.
float BalancingUtils::GetMinIdleIncome(float volume, float extensionMult, int districtLevel) const {
    return MathUtil::ReadablePrice(GetMinIncome(volume, extensionMult, districtLevel) * BalanceGlobals::RENT_IDLE);
}

// The three level-up costs start from the building's price in soft currency, computed afresh on
// each call, so a change to the building price formula moves them too.
float BalancingUtils::GetRentLevelupCosts(const BuildingData& data) const {
    return balanceLevelUp.GetRentLevelupCosts(data, balanceBuildingPrice.GetPriceForBuilding(data, 1, Currency::SOFT));
}

float BalancingUtils::GetApartmentsLevelupCosts(const BuildingData& data) const {
    return balanceLevelUp.GetApartmentsLevelupCosts(data,
                                                    balanceBuildingPrice.GetPriceForBuilding(data, 1, Currency::SOFT));
}

std::optional<CurrencyData> BalancingUtils::GetImprovementLevelupCosts(const BuildingData& data) const {
    return balanceLevelUp.GetImprovementLevelupCosts(data,
                                                     balanceBuildingPrice.GetPriceForBuilding(data, 1, Currency::SOFT));
}

// Takes the city's level at the time of the call, so the same element can change price when the
// city advances.
float BalancingUtils::GetCostsToActivate(MapElementType t, float priceMult) const {
    return balanceStreetElements.GetCostsToActivate(t, CurrentDistrictLevel(), priceMult);
}

ResourceType BalancingUtils::GetResourceTypeByMapElementType(MapElementType mt) const {
    return ResourceTypeUtil::GetResourceTypeByMapElementType(mt);
}

MapElementType BalancingUtils::GetMTypeForResource(ResourceType rt) const {
    return MapElementTypeUtils::GetMTypeForResource(rt);
}

// The district's gem factor is looked up for either currency, which means a search through the
// districts on each call.
float BalancingUtils::GetPriceForBuilding(BuildingReferences& building, Currency currency) const {
    return balanceBuildingPrice.GetPriceForBuilding(building.GetBuildingOperation(), building.volume(),
                                                    building.GetBuildingFloors(), building.districtLevel,
                                                    GetDistrictHcPriceMult(building.uid), currency);
}

float BalancingUtils::GetRentPerApartment(BuildingReferences& building, int rentLevel, float extensionMult) const {
    return balanceRent.GetRentPerApartment(rentLevel, building.districtLevel, building.volume(), extensionMult);
}

float BalancingUtils::CalculateExtensionPrice(BuildingReferences& building, std::string_view extensionShortName) const {
    return balanceExtension.CalculateExtensionPrice(building.GetBuildingOperation(), building.volume(),
                                                    building.districtLevel, extensionShortName);
}

// A uid without a scene building gives a price of 0.
float BalancingUtils::CalculateExtensionPrice(int buildingUid, std::string_view extensionShortName) const {
    BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(buildingUid);
    return building ? CalculateExtensionPrice(*building, extensionShortName) : 0;
}

// The building is looked up once for the whole list, and its operation, volume and district level
// apply to each extension in it.
float BalancingUtils::CalculateExtensionsPrice(int buildingUid, const std::vector<ExtensionData>& list) const {
    BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(buildingUid);
    if (!building) return 0;
    return balanceExtension.CalculateExtensionsPrice(building->GetBuildingOperation(), building->volume(),
                                                     building->districtLevel, list);
}

BuildingResources BalancingUtils::GetUsingResources(BuildingReferences& building, int apartmentUpgradeLevel) const {
    return balanceResources.GetUsingResources(building.uid, building.districtLevel, building.volume(),
                                              building.resourceFlags, building.positionInDistrict,
                                              building.buildingName(), apartmentUpgradeLevel);
}

BuildingResources BalancingUtils::GetUsingResourcesForActiveBuilding(int buildingUid) const {
    auto& buildings = BuildingProxy::instance();
    const auto record = buildings.GetActiveBuildingDataByUid(buildingUid);
    BuildingReferences* building = buildings.GetBuildingRefByUid(buildingUid);
    // Both are needed: the record holds the levels and extensions, the scene building the resource
    // flags, position and name.
    if (!record || !building) return BuildingResources(buildingUid);
    return balanceResources.GetUsingResourcesForActiveBuilding(*record, building->resourceFlags,
                                                               building->positionInDistrict, building->buildingName());
}

float BalancingUtils::CalculateResourceUsageDecrement(BuildingReferences& building, std::string_view extensionShortName,
                                                      float maxValue) const {
    return balanceResources.CalculateResourceUsageDecrement(building.districtLevel, building.volume(),
                                                            building.buildingName(), extensionShortName, maxValue);
}

CurrencyData BalancingUtils::GetToCompleteBuildingCosts(int buildingUid) const {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    if (!record) return CurrencyData::HC(0);
    return balanceBuildingPrice.GetToCompleteBuildingCosts(*record, GetDistrictHcPriceMult(buildingUid));
}

CurrencyData BalancingUtils::GetRemoveOccurranceCosts(int buildingUid) const {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    if (!record) return {Currency::SOFT, 0};
    // The rent is multiplied first and ReadablePrice rounds the total, so the cost need not be an
    // exact multiple of the rent.
    return {Currency::SOFT, MathUtil::ReadablePrice(record->GetRent() * 20)};
}

float BalancingUtils::GetDistrictHcPriceMult(int buildingUid) const {
    const BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(buildingUid);
    auto& districts = DistrictProxy::instance();
    // A factor of 1 leaves a price as it is, which suits a building that cannot be placed in a
    // district.
    if (!building || !districts.districts) return 1;
    // The first district that holds the building's scene object decides. Empty entries in the list
    // are skipped.
    for (const auto& district : *districts.districts) {
        if (district && district->HasBuildingOrStreetElement(&building->gameObject()))
            return districts.GetDistrictHcPriceMult(district->uid);
    }
    return 1;
}

// The cap is applied before the sum, so a level past MAX_LEVEL adds nothing more. Departments and
// cars share this curve, and CHFValue relies on it for its maximum.
int BalancingUtils::MaxCHFValue(int maxValue) { return Triangle(std::min(maxValue, BalanceGlobals::MAX_LEVEL)); }

int BalancingUtils::CHFDepartmentSupply(BuildingOperation department,
                                        const std::vector<std::shared_ptr<BuildingData>>& activeBuildings,
                                        int exceptUid) {
    int supply = 0;
    for (const auto& data : activeBuildings) {
        // Null entries, other operations, paused buildings and unfinished ones supply nothing. A
        // running department at improvement level 3 adds 6.
        if (!data || data->buildingOperation != department || data->paused || !data->IsBuilt() ||
            data->uid == exceptUid)
            continue;
        supply += MaxCHFValue(data->commonBuildingImprovedLevel);
    }
    return supply;
}

float BalancingUtils::CHFValue(float residentShare, int supply, int departments) {
    // The most that can be supplied: a full set of cars plus each department at the top level. It
    // grows with the number of departments, so the same supply counts for less in a city with more
    // of them.
    const int most = MaxCHFValue(kMaxCars) + departments * MaxCHFValue(BalanceGlobals::MAX_LEVEL);
    // If the scaled residential share is 0.8 and supply is half of the maximum, the value is 0.3.
    // A larger supply than demand would go negative, hence the clamp.
    const float value =
        BalanceGlobals::CHF_DIFFICULTY_MULT * residentShare - static_cast<float>(supply) / static_cast<float>(most);
    return std::clamp(value, 0.0f, 1.0f);
}

// Settles the cases where the value is 0 first, then adds up supply from running departments, the
// previewed building and the cars, and leaves the final formula to CHFValue.
float BalancingUtils::CalculateCHFValue(CHFType type, const std::vector<std::shared_ptr<BuildingData>>& activeBuildings,
                                        int improvementBuildingUid, bool addCar) const {
    // Indexed by the numeric value of the type, so the order must follow CHFType. UNKNOWN is ruled
    // out before the lookup.
    constexpr PlayerReward kZeroBoosters[] = {PlayerReward::KARMA_ZERO_CRIME, PlayerReward::KARMA_ZERO_HEALTH,
                                              PlayerReward::KARMA_ZERO_FIRE};
    if (type != CHFType::UNKNOWN && PlayerProxy::instance().BoosterIsActive(kZeroBoosters[static_cast<int>(type)]))
        return 0;
    const BuildingOperation department = CHFTypeUtil::GetBuildingOperationByCHF(type);
    auto& buildings = BuildingProxy::instance();
    int departments = 0;
    int lowestDepartmentLevel = std::numeric_limits<int>::max();
    // Counts the scene's departments of this kind, bought or not, since CHFValue measures supply
    // against what all of them could give.
    for (BuildingReferences* building : buildings.GetBuildingsByOperation(department)) {
        ++departments;
        lowestDepartmentLevel = std::min(lowestDepartmentLevel, building->districtLevel);
    }
    // The problem stays at 0 until the city reaches the lowest district level that offers such a
    // department, as the player could not act on it earlier.
    if (departments == 0 || CurrentDistrictLevel() < lowestDepartmentLevel) return 0;

    // Leaves out the previewed building, which is added below at its next level; counting it here
    // as well would double it.
    int supply = CHFDepartmentSupply(department, activeBuildings, improvementBuildingUid);
    BuildingReferences* previewed =
        improvementBuildingUid != 0 ? buildings.GetBuildingRefByUid(improvementBuildingUid) : nullptr;
    // A previewed building of another operation has no effect on this service.
    if (previewed && previewed->GetBuildingOperation() == department) {
        const auto record = buildings.GetActiveBuildingDataByUid(improvementBuildingUid);
        if (!previewed->BuildingIsActive()) {
            // A department not owned yet counts as level 1, and the triangle sum of 1 is 1.
            supply += 1;
        } else if (record && !record->paused && record->IsBuilt()) {
            // A department at level 2 counts as level 3, so 6 in place of 3. One that is paused or
            // unfinished adds nothing, the same rule as in CHFDepartmentSupply.
            supply += MaxCHFValue(record->commonBuildingImprovedLevel + 1);
        }
    }
    const auto& services = CHFProxy::instance();
    const CHFData* service = services.GetCHFDataByType(type);
    // A service without data is treated as having no cars.
    const int totalCars = service ? service->totalCars : 0;
    const float residentShare = services.percentResidentBuildingsBuilt;
    // The car preview raises the count before the sum: going from 3 cars to 4 lifts their share of
    // the supply from 6 to 10.
    supply += MaxCHFValue(addCar ? totalCars + 1 : totalCars);
    return CHFValue(residentShare, supply, departments);
}

// Under the old prices the cost is one more than the cars running, so with 4 cars it is 5, where
// the table asks 11. A negative count is caught by the range check and gets the top price.
CurrencyData BalancingUtils::CHFCarCosts(int totalCars, bool playedOldCarPrices) {
    if (playedOldCarPrices) return CurrencyData::HC(totalCars + 1);
    if (totalCars < 0 || totalCars >= static_cast<int>(std::size(kCarPrices))) return CurrencyData::HC(kCarPriceAbove);
    return CurrencyData::HC(kCarPrices[totalCars]);
}

CurrencyData BalancingUtils::GetCHFCarCosts(CHFType type) const {
    const CHFData* service = CHFProxy::instance().GetCHFDataByType(type);
    const int totalCars = service ? service->totalCars : 0;
    const bool playedOldCarPrices = PlayerProxy::instance().DidPlayVersion("2.3.7");
    return CHFCarCosts(totalCars, playedOldCarPrices);
}

// The lower limit in the gem cost record serves as the fixed price.
CurrencyData BalancingUtils::GetCostsForDoubleIncome() const {
    return CurrencyData::HC(BalanceGlobals::HcCostsBalance.minDoubleIncomeCostsHc);
}

DonationValue BalancingUtils::CreateDonationReward(int peopleUid, DonationType dt) const {
    return balanceDonation.CreateDonationReward(peopleUid, CurrentDistrictLevel(), dt);
}

}  // namespace Vornhollow
