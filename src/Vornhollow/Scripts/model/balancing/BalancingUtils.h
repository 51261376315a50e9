#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/balancing/BalanceApartments.h"
#include "Vornhollow/Scripts/model/balancing/BalanceBuildingPrice.h"
#include "Vornhollow/Scripts/model/balancing/BalanceBuildingTime.h"
#include "Vornhollow/Scripts/model/balancing/BalanceDonations.h"
#include "Vornhollow/Scripts/model/balancing/BalanceExtension.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalanceLevelUp.h"
#include "Vornhollow/Scripts/model/balancing/BalanceRent.h"
#include "Vornhollow/Scripts/model/balancing/BalanceResources.h"
#include "Vornhollow/Scripts/model/balancing/BalanceStreetElements.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

class BuildingData;
class BuildingReferences;

/// Where the game asks for every price, build time, rent, apartment count, utility use and service problem value.
/// It looks up what a formula needs (district level, a building's record, a district's gem-price factor) and hands
/// plain numbers to the formula classes, which keep no state.
class BalancingUtils {
public:
    static BalancingUtils& instance();

    static constexpr int MAX_LEVEL = BalanceGlobals::MAX_LEVEL;

    BalanceApartments balanceApartments;
    BalanceRent balanceRent;
    BalanceBuildingTime balanceBuildingTime;
    BalanceResources balanceResources;
    BalanceExtension balanceExtension;
    BalanceBuildingPrice balanceBuildingPrice;
    BalanceStreetElements balanceStreetElements;
    BalanceLevelUp balanceLevelUp;
    BalanceDonations balanceDonation;

    /// 0 for everything once the no-build-time product is bought.
    int CalculateBuildingTime(const BuildingData& bd) const;
    int CalculateBuildingTime(int districtLevel, float volume) const;

    int GetMaxApartments(BuildingOperation bo, float volume, int buildingFloors) const;
    int GetApartments(BuildingOperation bo, float volume, int buildingFloors, int forApartmentsLevel) const;
    bool IsCommonBuilding(BuildingOperation bo) const;

    float GetRentPerApartment(const BuildingData& data, int rentLevel) const;
    float GetRentIdle(const BuildingData& data) const;
    float GetRentIdle(const BuildingData& data, int apartmentLevel) const;
    /// Rent per apartment at rent level 1, and the idle share of it, for a building not bought yet.
    float GetMinIncome(float volume, float extensionMult, int districtLevel) const;
    float GetMinIdleIncome(float volume, float extensionMult, int districtLevel) const;

    float GetRentLevelupCosts(const BuildingData& data) const;
    float GetApartmentsLevelupCosts(const BuildingData& data) const;
    std::optional<CurrencyData> GetImprovementLevelupCosts(const BuildingData& data) const;

    /// A street element's price at the city's district level.
    float GetCostsToActivate(MapElementType t, float priceMult) const;

    ResourceType GetResourceTypeByMapElementType(MapElementType mt) const;
    MapElementType GetMTypeForResource(ResourceType rt) const;

    // The same questions of a scene building, bought or not, and of an owned one by uid.
    float GetPriceForBuilding(BuildingReferences& building, Currency currency) const;
    float GetRentPerApartment(BuildingReferences& building, int rentLevel, float extensionMult) const;
    float CalculateExtensionPrice(BuildingReferences& building, std::string_view extensionShortName) const;
    float CalculateExtensionPrice(int buildingUid, std::string_view extensionShortName) const;
    float CalculateExtensionsPrice(int buildingUid, const std::vector<ExtensionData>& list) const;
    BuildingResources GetUsingResources(BuildingReferences& building, int apartmentUpgradeLevel) const;
    /// None used by a building that is not owned.
    BuildingResources GetUsingResourcesForActiveBuilding(int buildingUid) const;
    float CalculateResourceUsageDecrement(BuildingReferences& building, std::string_view extensionShortName,
                                          float maxValue) const;
    CurrencyData GetToCompleteBuildingCosts(int buildingUid) const;
    /// Twenty minutes of the owned building's rent.
    CurrencyData GetRemoveOccurranceCosts(int buildingUid) const;

    /// The saved gem-price factor of the district that holds the building; 1 when none does.
    float GetDistrictHcPriceMult(int buildingUid) const;

    /// The crime, health or fire problem value from 0 to 1. With an improvement building uid it previews buying or
    /// improving that department; with addCar, buying one more car.
    float CalculateCHFValue(CHFType type, const std::vector<std::shared_ptr<BuildingData>>& activeBuildings,
                            int improvementBuildingUid, bool addCar) const;
    /// 1 + 2 + ... + the level, the level held at MAX_LEVEL.
    static int MaxCHFValue(int maxValue);
    /// How much the running departments of that operation hold a service down: each counts with its improvement
    /// level. The building `exceptUid` is left out, so that a preview can add it at its next level.
    static int CHFDepartmentSupply(BuildingOperation department,
                                   const std::vector<std::shared_ptr<BuildingData>>& activeBuildings, int exceptUid);
    /// The problem value when the residential share of the city is `residentShare` and departments and cars hold it
    /// down by `supply`, of what `departments` departments and the most cars could.
    static float CHFValue(float residentShare, int supply, int departments);

    CurrencyData GetCHFCarCosts(CHFType type) const;
    /// Gems for the next service car when `totalCars` run: rising by steps, or one more than the cars to players of
    /// an older version, who were promised that.
    static CurrencyData CHFCarCosts(int totalCars, bool playedOldCarPrices);

    CurrencyData GetCostsForDoubleIncome() const;
    DonationValue CreateDonationReward(int peopleUid, DonationType dt) const;
};

}  // namespace Vornhollow
