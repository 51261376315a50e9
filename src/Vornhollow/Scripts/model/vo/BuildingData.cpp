/*
 * Answers questions about one owned building by combining its saved levels with the formulas of
 * the balancing. Two results are cached in mutable fields: the rent, recomputed when dirtyFlag is
 * set, and the maximum of apartments, computed at the first request. Both rest on the operation,
 * volume and floors taken from the scene, so these must be filled in before the first question.
 * Extensions are searched in the record's own list.
 */
#include "Vornhollow/Scripts/model/vo/BuildingData.h"

#include <algorithm>
#include <utility>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

constexpr float kMaxExtensionMult = 1.5f;

BalancingUtils& Balancing() { return BalancingUtils::instance(); }

}  // namespace

// The flag must go with the raise, or GetRent would go on returning the rent of the old level.
void BuildingData::IncrementRentLevel() {
    dirtyFlag = true;
    ++rentLevel;
}

void BuildingData::IncrementApartmentsLevel() {
    dirtyFlag = true;
    ++apartmentsLevel;
}

float BuildingData::PercentBuilt() const {
    const int total = Balancing().CalculateBuildingTime(*this);
    // A building that builds at once has no total to divide by. With a total of 200 ticks and 50
    // left, the result is 0.75.
    if (total == 0) return 0;
    return static_cast<float>(total - tickLeftToBuild) / static_cast<float>(total);
}

bool BuildingData::IsResidentsBuilding() const { return BuildingOperationUtil::IsResidentsBuilding(buildingOperation); }
bool BuildingData::IsCommonBuilding() const { return BuildingOperationUtil::IsCommonBuilding(buildingOperation); }
bool BuildingData::IsSingleApartmentOperationBuilding() const {
    return BuildingOperationUtil::IsSingleApartmentOperationBuilding(buildingOperation);
}

int BuildingData::MaxApartments() const {
    // -1 marks a value not computed yet. The result is not reset by dirtyFlag, so a call before
    // the scene figures are copied would fix a wrong maximum for the life of the record.
    if (_nMaxApartments == -1) {
        _nMaxApartments = Balancing().GetMaxApartments(buildingOperation, volume, buildingFloors);
    }
    return _nMaxApartments;
}

float BuildingData::GetRent() const {
    // A clean flag returns the stored figure without asking the balancing. Otherwise both factors
    // are taken at the current levels: 2.5 per apartment and 4 apartments give 10. Code that
    // changes the operation, volume or floors directly has to set the flag itself.
    if (!dirtyFlag) return rent;
    dirtyFlag = false;
    rent = GetRentPerApartment(rentLevel) * static_cast<float>(GetApartments(apartmentsLevel));
    return rent;
}

// Takes the level as an argument so that the rent of a level not reached yet can be shown without
// touching the cache.
float BuildingData::GetRentPerApartment(int forRentLevel) const {
    return Balancing().GetRentPerApartment(*this, forRentLevel);
}

int BuildingData::GetApartments(int forApartmentsLevel) const {
    return Balancing().GetApartments(buildingOperation, volume, buildingFloors, forApartmentsLevel);
}

float BuildingData::GetRentIdle() const { return Balancing().GetRentIdle(*this); }

float BuildingData::GetRentIdleApartmentLevel(int apartmentLevel) const {
    return Balancing().GetRentIdle(*this, apartmentLevel);
}

float BuildingData::GetExtensionMult() const {
    float mult = 1;
    for (const ExtensionData& extension : extensionsData) {
        // Bonuses are added, not multiplied, and inactive or non-positive ones are left out: 0.2
        // and 0.4 make 1.6, which the cap lowers to 1.5.
        if (extension.active && extension.addRentPercent > 0) mult += extension.addRentPercent;
    }
    return std::min(mult, kMaxExtensionMult);
}

bool BuildingData::MaxRentReached() const { return rentLevel >= BalanceGlobals::MAX_LEVEL; }

bool BuildingData::MaxImprovementReached() const {
    // The building kind is tested first because the improvement level has a meaning for service
    // buildings alone; callers should ask IsCommonBuilding before they get here, or the error is
    // logged.
    if (IsCommonBuilding()) return commonBuildingImprovedLevel >= BalanceGlobals::MAX_LEVEL;
    mw::Log::Error(
        "only common buildings should be improveable because they have operation consts. improvements will lower "
        "operation costs.");
    return false;
}

float BuildingData::GetRentLevelupCosts() const { return Balancing().GetRentLevelupCosts(*this); }
float BuildingData::GetApartmentsLevelupCosts() const { return Balancing().GetApartmentsLevelupCosts(*this); }
std::optional<CurrencyData> BuildingData::GetImprovementLevelupCosts() const {
    return Balancing().GetImprovementLevelupCosts(*this);
}

bool BuildingData::HasInactiveExtensions() const {
    // False for a building without extension records, as there is nothing left to activate.
    return std::ranges::any_of(extensionsData, [](const ExtensionData& extension) { return !extension.active; });
}

const ExtensionData* BuildingData::GetExtensionByShortName(std::string_view shortName) const {
    const auto found = std::ranges::find(extensionsData, shortName, &ExtensionData::shortName);
    return found == extensionsData.end() ? nullptr : &*found;
}

ExtensionData* BuildingData::GetExtensionByShortName(std::string_view shortName) {
    // The search is written once, in the const version; as_const selects it, as a plain call would
    // come back here without end. Casting the const away is allowed because this object is not
    // const. A change made through the pointer does not set dirtyFlag, so the caller must do so
    // where the rent depends on it.
    return const_cast<ExtensionData*>(std::as_const(*this).GetExtensionByShortName(shortName));
}

bool BuildingData::HasActiveExtension(std::string_view shortName) const {
    const ExtensionData* extension = GetExtensionByShortName(shortName);
    return extension && extension->active;
}

// The pointer leads into the vector and must not be kept across adding or removing extensions.
ExtensionData* BuildingData::GetExtensionDataByUid(int extensionUid) {
    const auto found = std::ranges::find(extensionsData, extensionUid, &ExtensionData::uid);
    return found == extensionsData.end() ? nullptr : &*found;
}

}  // namespace Vornhollow
