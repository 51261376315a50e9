#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/ExtensionData.h"

namespace Vornhollow {

/// The saved state of one building the player owns, bought, under construction or finished, and the answers to what
/// everyone asks of it: built or not, its rent per minute, its next prices, its maximum levels. The numbers come from
/// the balancing; the rent is cached until a level or an extension changes.
class BuildingData {
public:
    // Copied from the building's scene object when the record is made and at every city load; not saved.
    BuildingOperation buildingOperation = BuildingOperation::UNKNOWN;
    /// Size class: a whole multiple of 1000, at least 10000.
    float volume = 0;
    int buildingFloors = 0;
    int districtLevel = 0;
    /// Set whenever an input of the rent changed, so that GetRent computes it again.
    mutable bool dirtyFlag = true;
    mutable float rent = 0;

    // Saved, in this order.
    std::vector<ExtensionData> extensionsData;
    /// Game ticks until construction ends; 0 or below means built (a long absence can leave it below 0).
    int tickLeftToBuild = 0;
    int uid = 0;

private:
    int rentLevel = 1;
    int apartmentsLevel = 1;

public:
    /// The last pause or resume was made by the utilities shortage check.
    bool autoPaused = false;
    /// A paused building earns no rent per tick and uses no utilities.
    bool paused = false;
    int commonBuildingImprovedLevel = 1;

    // The levels are saved with the rest, but raised only through the increments, which also clear the rent cache.
    BOOST_DESCRIBE_CLASS(BuildingData, (),
                         (extensionsData, tickLeftToBuild, uid, rentLevel, apartmentsLevel, autoPaused, paused,
                          commonBuildingImprovedLevel),
                         (), ())

    int GetRentLevel() const { return rentLevel; }
    int GetApartmentsLevel() const { return apartmentsLevel; }
    /// No test against the maximum: the commands check it first.
    void IncrementRentLevel();
    void IncrementApartmentsLevel();

    bool IsBuilt() const { return tickLeftToBuild <= 0; }
    /// The share of the full build time already passed; 0 when the building builds at once.
    float PercentBuilt() const;
    bool IsResidentsBuilding() const;
    bool IsCommonBuilding() const;
    bool IsSingleApartmentOperationBuilding() const;
    /// Computed once for the life of the record: its inputs never change while it lives.
    int MaxApartments() const;

    /// Rent per minute: the rent per apartment at the rent level times the apartments at the apartments level.
    float GetRent() const;
    float GetRentPerApartment(int forRentLevel) const;
    float GetRentPerApartment() const { return GetRentPerApartment(rentLevel); }
    float GetRentPerApartmentNext() const { return GetRentPerApartment(rentLevel + 1); }
    int GetApartments(int forApartmentsLevel) const;
    int GetApartments() const { return GetApartments(apartmentsLevel); }
    float GetRentIdle() const;
    float GetRentIdleApartmentLevel(int apartmentLevel) const;
    /// 1 plus the rent bonuses of the active extensions, at most 1.5.
    float GetExtensionMult() const;

    bool MaxRentReached() const;
    bool MaxApartmentsReached() const { return apartmentsLevel >= MaxApartments(); }
    /// Only service buildings have an improvement level; any other building is reported and answers false.
    bool MaxImprovementReached() const;

    float GetRentLevelupCosts() const;
    float GetApartmentsLevelupCosts() const;
    std::optional<CurrencyData> GetImprovementLevelupCosts() const;

    bool HasInactiveExtensions() const;
    /// The first record of that short name (case-sensitive), none without one.
    ExtensionData* GetExtensionByShortName(std::string_view shortName);
    const ExtensionData* GetExtensionByShortName(std::string_view shortName) const;
    bool HasActiveExtension(std::string_view shortName) const;
    ExtensionData* GetExtensionDataByUid(int extensionUid);

private:
    mutable int _nMaxApartments = -1;
};

}  // namespace Vornhollow
