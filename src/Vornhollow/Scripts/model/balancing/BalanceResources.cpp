/*
 * Works out how much water, electricity and garbage capacity a building uses, and how much its
 * utility extensions save. GetUsingResources picks a main utility from the resource flags, or from
 * the building's place in the district, then spreads a base amount along the cycle starting there.
 * GetUsingResourcesForActiveBuilding begins with that result and takes off, for each active
 * utility extension in turn, what CalculateResourceUsageDecrement returns. Below
 * MIN_DISTRICT_LEVEL_FOR_RESOURCES nothing is used and nothing is saved.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceResources.h"

#include <algorithm>
#include <optional>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {
namespace {

using enum ResourceType;

// The cycle water, electricity, garbage, water.
ResourceType Next(ResourceType rt) {
    switch (rt) {
        case WATER: return ELECTRICITY;
        case ELECTRICITY: return GARBAGE;
        default: return WATER;
    }
}

// Indexed by position modulo 3, so neighbouring positions get different main utilities.
constexpr ResourceType kByPosition[] = {WATER, ELECTRICITY, GARBAGE};

struct Flags {
    bool electricity;
    bool water;
    bool garbage;

    int Count() const { return int{electricity} + int{water} + int{garbage}; }
};

// One flag decides by itself. With two, the choice is the flagged utility whose successor in Next
// is the other flagged one, so both get used: water and garbage give garbage, which is followed by
// water. No flags or all three leave it undecided.
std::optional<ResourceType> DecidedByFlags(const Flags& flags) {
    if (flags.Count() == 1) return flags.electricity ? ELECTRICITY : flags.water ? WATER : GARBAGE;
    if (flags.Count() != 2) return std::nullopt;
    if (!flags.garbage) return WATER;
    if (!flags.water) return ELECTRICITY;
    return GARBAGE;
}

}  // namespace

BuildingResources BalanceResources::GetUsingResources(int buildingUid, int districtLevel, float volume,
                                                      int resourceFlags, int positionInDistrict,
                                                      std::string_view buildingName, int apartmentUpgradeLevel) const {
    BuildingResources use(buildingUid);
    if (districtLevel < BalanceGlobals::MIN_DISTRICT_LEVEL_FOR_RESOURCES) return use;
    if (apartmentUpgradeLevel <= 0 || apartmentUpgradeLevel > BalanceGlobals::MAX_LEVEL) {
        mw::Log::Error("GetUsingResources invalid apartmentUpgradeLevel passed {}", apartmentUpgradeLevel);
    }
    // Each apartments level adds half of the volume's hundredth part: volume 400 at level 2 gives
    // 4 * 2 = 8 before Round60.
    const float base = MathUtil::Round60(volume / 100 * (static_cast<float>(apartmentUpgradeLevel) * 0.5f + 1));

    const Flags flags{ResourceTypeUtil::HasBuildingResourceFlag(resourceFlags, ELECTRICITY),
                      ResourceTypeUtil::HasBuildingResourceFlag(resourceFlags, WATER),
                      ResourceTypeUtil::HasBuildingResourceFlag(resourceFlags, GARBAGE)};
    std::optional<ResourceType> dominant = DecidedByFlags(flags);
    if (!dominant) {
        const int remainder = positionInDistrict % 3;
        // The remainder keeps the sign of the position in C++, so position -1 gives -1 and has to
        // be stopped before it indexes kByPosition.
        if (remainder < 0) {
            mw::Log::Error("GetUsingResources invalid index {}, position in district {}, building {}", remainder,
                           positionInDistrict, buildingName);
            return use;
        }
        dominant = kByPosition[remainder];
    }
    use.dominantRT = *dominant;
    use.SetValueByType(*dominant, 2 * base);
    use.SetValueByType(Next(*dominant), base);
    // The third utility is written as 0 unless all three flags are set. With a single flag the
    // second one still gets the base amount, flagged or not.
    use.SetValueByType(Next(Next(*dominant)), flags.Count() == 3 ? base : 0);
    return use;
}

BuildingResources BalanceResources::GetUsingResourcesForActiveBuilding(const BuildingData& data, int resourceFlags,
                                                                       int positionInDistrict,
                                                                       std::string_view buildingName) const {
    if (!data.IsBuilt()) mw::Log::Error("BuildingResources should not ask for resources when building is not built");
    if (data.districtLevel < BalanceGlobals::MIN_DISTRICT_LEVEL_FOR_RESOURCES) return BuildingResources(data.uid);

    BuildingResources use = GetUsingResources(data.uid, data.districtLevel, data.volume, resourceFlags,
                                              positionInDistrict, buildingName, data.GetApartmentsLevel());
    for (const ExtensionData& extension : data.extensionsData) {
        if (!extension.active) continue;
        const ResourceType rt = ResourceTypeUtil::GetResourceTypeByExtension(extension.shortName);
        if (rt == UNDEFINED || !use.HasValue(rt)) continue;
        // Read again for each extension, so two extensions on the same utility add up, the second
        // working on what the first left.
        const float amount = use.GetValueByType(rt);
        const float saved =
            CalculateResourceUsageDecrement(data.districtLevel, data.volume, buildingName, extension.shortName, amount);
        // The saving is never below 60 here, so it can exceed a small amount: 40 less 60 is held
        // at 0.
        use.SetValueByType(rt, std::max(0.0f, amount - saved));
    }
    return use;
}

float BalanceResources::CalculateResourceUsageDecrement(int districtLevel, float volume, std::string_view buildingName,
                                                        std::string_view extensionShortName, float maxValue) const {
    if (districtLevel < BalanceGlobals::MIN_DISTRICT_LEVEL_FOR_RESOURCES) return 0;
    // With a multiplier of 3 and a volume of 40000 this is 60 before Round60. The cap by maxValue
    // comes next and the floor of 60 last, so the floor wins when maxValue is smaller.
    const float decrement =
        MathUtil::Round60(BalanceMults::GetResourceStructureProductionMult(extensionShortName) * volume / 2000);
    const float result = std::min(maxValue, decrement);
    if (result >= 60) return result;
    mw::Log::Error("CalculateResourceUsageDecrement result is less then 60 = {}, maxValue {}, building {}", 60,
                   mw::FloatText(maxValue), buildingName);
    return 60;
}

}  // namespace Vornhollow
