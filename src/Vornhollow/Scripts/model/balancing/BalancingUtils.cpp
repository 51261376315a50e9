#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/MapElementTypeUtils.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"

namespace Vornhollow {
namespace {

constexpr int kMaxCars = 6;
constexpr int kCarPrices[] = {1, 2, 4, 7, 11, 16};
constexpr int kCarPriceAbove = 22;

int CurrentDistrictLevel() {
    // TODO(DistrictProxy): return DistrictProxy::instance().DistrictLevel();
    return 1;
}

bool PurchasedNoBuildtimeOffer() { return PlayerProxy::instance().PurchasedNoBuildtimeOffer(); }

int Triangle(int k) { return k <= 0 ? 0 : k * (k + 1) / 2; }

}  // namespace

BalancingUtils& BalancingUtils::instance() {
    static BalancingUtils utils;
    return utils;
}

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

float BalancingUtils::GetMinIdleIncome(float volume, float extensionMult, int districtLevel) const {
    return MathUtil::ReadablePrice(GetMinIncome(volume, extensionMult, districtLevel) * BalanceGlobals::RENT_IDLE);
}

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

float BalancingUtils::GetCostsToActivate(MapElementType t, float priceMult) const {
    return balanceStreetElements.GetCostsToActivate(t, CurrentDistrictLevel(), priceMult);
}

ResourceType BalancingUtils::GetResourceTypeByMapElementType(MapElementType mt) const {
    return ResourceTypeUtil::GetResourceTypeByMapElementType(mt);
}

MapElementType BalancingUtils::GetMTypeForResource(ResourceType rt) const {
    return MapElementTypeUtils::GetMTypeForResource(rt);
}

float BalancingUtils::GetDistrictHcPriceMult(int) const {
    // TODO(BuildingProxy): const auto* building = BuildingProxy::instance().GetBuildingRefByUid(buildingUid);
    // TODO(DistrictProxy): the first of DistrictProxy::instance().districts whose HasBuildingOrStreetElement holds
    //   the building's object gives DistrictProxy::instance().GetDistrictHcPriceMult(district uid).
    return 1;
}

int BalancingUtils::MaxCHFValue(int maxValue) { return Triangle(std::min(maxValue, BalanceGlobals::MAX_LEVEL)); }

int BalancingUtils::CHFDepartmentSupply(BuildingOperation department,
                                        const std::vector<std::shared_ptr<BuildingData>>& activeBuildings,
                                        int exceptUid) {
    int supply = 0;
    for (const auto& data : activeBuildings) {
        if (!data || data->buildingOperation != department || data->paused || !data->IsBuilt() ||
            data->uid == exceptUid)
            continue;
        supply += MaxCHFValue(data->commonBuildingImprovedLevel);
    }
    return supply;
}

float BalancingUtils::CHFValue(float residentShare, int supply, int departments) {
    const int most = MaxCHFValue(kMaxCars) + departments * MaxCHFValue(BalanceGlobals::MAX_LEVEL);
    const float value =
        BalanceGlobals::CHF_DIFFICULTY_MULT * residentShare - static_cast<float>(supply) / static_cast<float>(most);
    return std::clamp(value, 0.0f, 1.0f);
}

float BalancingUtils::CalculateCHFValue(CHFType type, const std::vector<std::shared_ptr<BuildingData>>& activeBuildings,
                                        int improvementBuildingUid, bool addCar) const {
    constexpr PlayerReward kZeroBoosters[] = {PlayerReward::KARMA_ZERO_CRIME, PlayerReward::KARMA_ZERO_HEALTH,
                                              PlayerReward::KARMA_ZERO_FIRE};
    if (type != CHFType::UNKNOWN && PlayerProxy::instance().BoosterIsActive(kZeroBoosters[static_cast<int>(type)]))
        return 0;
    const BuildingOperation department = CHFTypeUtil::GetBuildingOperationByCHF(type);
    // TODO(BuildingProxy): count the department buildings of BuildingProxy::instance().buildingsList, owned or
    //   not, and their lowest district level; none counted yet, so the city has no such department.
    const int departments = 0;
    const int lowestDepartmentLevel = 0;
    if (departments == 0 || CurrentDistrictLevel() < lowestDepartmentLevel) return 0;

    int supply = CHFDepartmentSupply(department, activeBuildings, improvementBuildingUid);
    // TODO(BuildingProxy): when improvementBuildingUid names a department of this type, add MaxCHFValue(level + 1)
    //   for an owned, running, built one, and 1 for one not bought yet.
    // TODO(CHFProxy): the type's CHFData totalCars, and percentResidentBuildingsBuilt.
    const int totalCars = 0;
    const float residentShare = 0;
    supply += MaxCHFValue(addCar ? totalCars + 1 : totalCars);
    return CHFValue(residentShare, supply, departments);
}

CurrencyData BalancingUtils::CHFCarCosts(int totalCars, bool playedOldCarPrices) {
    if (playedOldCarPrices) return CurrencyData::HC(totalCars + 1);
    if (totalCars < 0 || totalCars >= static_cast<int>(std::size(kCarPrices))) return CurrencyData::HC(kCarPriceAbove);
    return CurrencyData::HC(kCarPrices[totalCars]);
}

CurrencyData BalancingUtils::GetCHFCarCosts(CHFType) const {
    // TODO(CHFProxy): CHFProxy::instance().GetCHFDataByType(type)->totalCars.
    const int totalCars = 0;
    const bool playedOldCarPrices = PlayerProxy::instance().DidPlayVersion("2.3.7");
    return CHFCarCosts(totalCars, playedOldCarPrices);
}

CurrencyData BalancingUtils::GetCostsForDoubleIncome() const {
    return CurrencyData::HC(BalanceGlobals::HcCostsBalance.minDoubleIncomeCostsHc);
}

DonationValue BalancingUtils::CreateDonationReward(int peopleUid, DonationType dt) const {
    return balanceDonation.CreateDonationReward(peopleUid, CurrentDistrictLevel(), dt);
}

}  // namespace Vornhollow
