#pragma once

namespace Vornhollow {

class BuildingData;

/// Rent per apartment per minute, growing with the rent level, the district level and the volume, and idle rent:
/// a share of it that shrinks in higher districts.
class BalanceRent {
public:
    float GetRentPerApartment(int rentLevel, int districtLevel, float volume, float extensionMult) const;
    /// 0 for a service building.
    float GetRentPerApartment(const BuildingData& data, int rentLevel) const;
    /// Per minute, at the record's rent level and the given apartments level; 0 for a service building.
    float GetRentIdle(const BuildingData& data, int apartmentLevel) const;
};

}  // namespace Vornhollow
