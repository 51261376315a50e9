/*
 * Sorts operations into groups by looking them up in short constant lists, and finds an operation
 * by comparing a text with the names that Boost.Describe knows. The groups do not cover
 * everything: STORE, OFFICE and SANTA are neither residents, common nor single-apartment.
 */
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>

namespace Vornhollow {
namespace {

using enum BuildingOperation;

constexpr std::array kCommon{PARKING, FIREDEP, POLICEDEP, MEDICAL, TRAINSTATION};
constexpr std::array kSingleApartment{HOTEL, ICECREAM, DONUTS, DRINKS, BANK, THEATER, RESTAURANT, BARBER};

// A linear search, which is enough for lists this short; as a template it takes arrays of
// different lengths.
template <class Set>
bool Holds(const Set& set, BuildingOperation bo) {
    return std::ranges::find(set, bo) != set.end();
}

}  // namespace

// A new operation needs an entry here and a larger size in the header. With the size raised alone,
// the last slot would be zero, which is HOTEL a second time.
const std::array<BuildingOperation, 17> BuildingOperationUtil::Operations{
    HOTEL,   RESIDENTS, PARKING, ICECREAM, DONUTS,     DRINKS, STORE,        FIREDEP, POLICEDEP,
    MEDICAL, BANK,      OFFICE,  THEATER,  RESTAURANT, BARBER, TRAINSTATION, SANTA};

bool BuildingOperationUtil::IsResidentsBuilding(BuildingOperation bo) { return bo == RESIDENTS; }
bool BuildingOperationUtil::IsCommonBuilding(BuildingOperation bo) { return Holds(kCommon, bo); }
bool BuildingOperationUtil::IsSingleApartmentOperationBuilding(BuildingOperation bo) {
    return Holds(kSingleApartment, bo);
}

// The names are those of the enumerators, so renaming one makes texts stored under the old name
// come back as UNKNOWN.
BuildingOperation BuildingOperationUtil::GetOperationByName(std::string_view name) {
    for (const BuildingOperation bo : Operations) {
        if (name == boost::describe::enum_to_string(bo, "")) return bo;
    }
    return UNKNOWN;
}

}  // namespace Vornhollow
