/*
 * Holds the multiplier tables in one shared static state and answers lookups by exact key. Getters
 * reach the tables through Filled, which runs Setup first, so callers need no set-up call of their
 * own. Setup copies the constant arrays below into the tables once, and Reset empties them so that
 * the next getter fills them again. Full object names are first reduced to short names by
 * ElementNameUtil.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"

#include <algorithm>
#include <optional>

#include <boost/describe/enum_to_string.hpp>

#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

struct Tables {
    BalanceMults::Table<BuildingOperation, float> buildingMult;
    BalanceMults::Table<std::string, float> extensionMult;
    BalanceMults::Table<MapElementType, int> streetElementMult;
    BalanceMults::Table<std::string, float> resourceStructureProductionMult;
    // Kept beside the tables so that Reset clears it together with them; a flag left set would
    // keep Setup from filling the emptied tables.
    bool didSetup = false;
};

// A static inside the function is built on the first call, so the tables can be used even while
// other static objects are being initialised.
Tables& State() {
    static Tables tables;
    return tables;
}

// The read path of the getters. Setup and Reset use State directly, because they change the
// tables.
const Tables& Filled() {
    BalanceMults::Setup();
    return State();
}

// Walks the table from the front and gives a copy of the value, or nothing when the key is absent.
// Lookup is a type of its own so that a string_view can be compared with the std::string keys
// without building a string for each search.
template <class Key, class Value, class Lookup>
std::optional<Value> Find(const BalanceMults::Table<Key, Value>& table, const Lookup& key) {
    const auto found = std::ranges::find_if(table, [&key](const auto& entry) { return entry.first == key; });
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// Appends the entries in array order and skips a key the table already holds, so a repeated key
// further down an array has no effect.
template <class Key, class Value, class Entries>
void Add(BalanceMults::Table<Key, Value>& table, const Entries& entries) {
    for (const auto& [key, value] : entries) {
        // The conversion is explicit because a std::string key is not made from a string_view
        // implicitly.
        if (!Find(table, key)) table.emplace_back(Key(key), value);
    }
}

using enum BuildingOperation;
using Mt = MapElementType;

// An operation without a row here is logged at each lookup and gets 1. A row with the value 1
// gives the same price without the log entry.
constexpr std::pair<BuildingOperation, float> kBuilding[] = {
    {BANK, 4},
    {OFFICE, 3},
    {STORE, 2},
    {HOTEL, 2},
    {RESTAURANT, 2},
    {BARBER, 2},
    {PARKING, 0.3f},
    {RESIDENTS, 1},
    {ICECREAM, 1},
    {DONUTS, 1},
    {DRINKS, 1},
    {FIREDEP, 1},
    {POLICEDEP, 1},
    {MEDICAL, 1},
    {THEATER, 1},
    // The riverside city sells its station: priced as plainly as the unknown ones are, but known.
    {TRAINSTATION, 1},
};

// Keys are compared whole and with case, so a trailing underscore is part of the key and "Sign"
// does not match "BankSign". The BuildDres and BuildingDres spellings are separate keys with equal
// values; a change to one needs the same change to the other.
constexpr std::pair<std::string_view, float> kExtension[] = {
    {"BuildDresAntenna", 13},
    {"BuildDresArcade", 16},
    {"BuildDresRoofArcade", 15},
    {"BuildDresCanopy", 13},
    {"BuildDresStreetprop", 10},
    {"BuildDresFireescape", 15},
    {"BuildDresSign", 10},
    {"BuildingDresAntenna", 13},
    {"BuildingDresArcade", 16},
    {"BuildingDresRoofArcade", 15},
    {"BuildingDresCanopy", 13},
    {"BuildingDresStreetprop", 10},
    {"BuildingDresFireescape", 15},
    {"BuildingDresSign", 10},
    {"Sign", 10},
    {"Graffiti", 10},
    {"TrashContainer", 2},
    {"TrashBinMetal", 1},
    {"CableStreetSmall", 3},
    {"Balcon", 10},
    {"BankStatue", 30},
    {"BankSign", 14},
    {"FireIcon", 10},
    {"FireSign", 10},
    {"PoliceIcon", 10},
    {"PoliceSign", 10},
    {"DinerSign", 10},
    {"BuildingDressing", 10},
    {"HotelSign", 12},
    {"HotelDecor", 10},
    {"MallSign", 10},
    {"MallStatue", 30},
    {"SaleSign", 10},
    {"Cross", 12},
    {"MonumentRing", 10},
    {"Deco_DresClock", 15},
    {"sunblind", 10},
    {"Roofgarden", 10},
    {"BarberSign", 10},
    {"SkyStatue", 30},
    {"TheaterSign", 10},
    {"DecoHelipad_", 100},
    {"BillboardSign", 10},
    {"Window_Washer_", 10},
    {"Antenna_", 15},
    {"Title_", 10},
    {"Wall_Panel_", 10},
    {"Wall_Pannel_", 10},
    {"Emergency_Stairs", 15},
    {"Air_Vent_", 15},
    {"Air_Shaft_", 15},
    {"Air_Conditioner_", 15},
    {"Helipad_", 100},
    {"Umbrella_", 2},
    {"Light_Projector", 2},
    {"Billboard_", 20},
    {"Mailbox_", 2},
    {"Skylight_", 30},
    {"Barber_Text_", 20},
    {"Plant_", 1},
    {"Bush_", 1},
    {"Barber_Cylinder", 5},
    {"BuildingPipe_", 10},
    {"Trash_Container", 5},
    {"Trash_Can", 1},
    {"Trash_Bag", 1},
    {"Power_Box_", 10},
    {"Solar_Panels_", 30},
    {"Cable_Pole_", 5},
    {"Suspended_Cable_", 5},
    {"Water_Tank_", 20},
};

// Whole numbers, unlike the other tables. No lookup function here reads them singly; callers get
// the table itself.
constexpr std::pair<MapElementType, int> kStreet[] = {
    {Mt::FIREHYDRANT, 10},   {Mt::STREETLIGHT, 10},
    {Mt::STREETSIGN, 10},    {Mt::TREE, 20},
    {Mt::FOUNTAIN, 30},      {Mt::ARCH, 40},
    {Mt::BIKE_STAND, 10},    {Mt::STATUE, 100},
    {Mt::BENCH, 10},         {Mt::STANDALONE_BILLBOARD, 80},
    {Mt::PARKING_METER, 10}, {Mt::UMBRELLA, 10},
    {Mt::SPORTS, 14},        {Mt::SWING, 10},
};

// Some short names also stand in the extension table with other values: "TrashContainer" is 50
// here and 2 there. The two tables are searched separately, so a new name must go into each table
// it is to be found in.
constexpr std::pair<std::string_view, float> kProduction[] = {
    {"Deco_WaterTank", 50},
    {"Deco_WaterTower_", 100},
    {"Deco_WaterTowerSmall_", 50},
    {"Deco_Electrical_", 70},
    {"Deco_ElectricalCoil_", 50},
    {"ElectricalSolarpanels", 100},
    {"EWind", 120},
    {"Wind_Turbine_", 120},
    {"EPole", 30},
    {"ECable", 20},
    {"ECooling_Tower", 700},
    {"EWarehouse", 75},
    {"GContainers", 100},
    {"GGarage", 180},
    {"GChimney", 200},
    {"Chimney", 200},
    {"GCrane", 200},
    {"GWarehouse", 110},
    {"TrashConverter", 100},
    {"WTank", 150},
    {"WPipe", 70},
    {"WChimney", 100},
    {"WWarehouse", 180},
    {"WaterPump", 100},
    {"TrashContainer", 50},
    {"Trash_Container", 50},
    {"Trash_Can", 20},
    {"Trash_Bag", 15},
    {"TrashBin", 15},
    {"Power_Box_", 20},
    {"Solar_Panels_", 50},
    {"Cable_Pole_", 10},
    {"Suspended_Cable_", 10},
    {"Air_Vent_", 10},
    {"Air_Shaft_", 10},
    {"Air_Conditioner_", 10},
    {"CableStreetSmall", 10},
    {"Water_Tank_", 30},
};

// Ties the price to production: "ECooling_Tower" produces with 700 and is priced with 700 * 1.25 =
// 875.
constexpr float kPricePerProduction = 1.25f;

}  // namespace

void BalanceMults::Setup() {
    auto& tables = State();
    if (tables.didSetup) return;
    // From here on later calls return at once, which keeps each getter's call through Filled
    // cheap.
    tables.didSetup = true;
    Add(tables.buildingMult, kBuilding);
    Add(tables.extensionMult, kExtension);
    Add(tables.streetElementMult, kStreet);
    Add(tables.resourceStructureProductionMult, kProduction);
}

// Replaces the whole state with an empty one. References from the table getters still name the
// same tables, but iterators and references to their entries are no longer valid.
void BalanceMults::Reset() { State() = {}; }

float BalanceMults::GetBuildingMult(BuildingOperation bo) {
    // The test is whether an entry was found, not its value, so a multiplier of 0 would count as
    // known.
    if (const auto mult = Find(Filled().buildingMult, bo)) return *mult;
    mw::Log::Error("GetBuildingMult Unknown short name passed {}", boost::describe::enum_to_string(bo, "?"));
    return 1;
}

float BalanceMults::GetExtensionMult(std::string_view shortName) {
    if (const auto mult = Find(Filled().extensionMult, shortName)) return *mult;
    mw::Log::Error("Unknown short name passed {}", shortName);
    return 1;
}

// Asks without logging, unlike GetExtensionMult, so a name can be tested first.
bool BalanceMults::HasExtensionMult(std::string_view shortName) {
    return Find(Filled().extensionMult, shortName).has_value();
}

float BalanceMults::GetResourceStructureProductionMult(std::string_view shortName) {
    if (const auto mult = Find(Filled().resourceStructureProductionMult, shortName)) return *mult;
    mw::Log::Error("GetResourceStructureProductionMult Unknown short name passed {}", shortName);
    return 1;
}

// A name that matches no prefix has no short name; it is looked up as it stands, so it is logged and prices with 1.
float BalanceMults::GetResourceStructureProductionMultByFullName(std::string_view fullObjectName) {
    return GetResourceStructureProductionMult(
        ElementNameUtil::GetShortNameByFullObjectName(fullObjectName).value_or(fullObjectName));
}

float BalanceMults::GetResourceStructurePriceMult(std::string_view shortName) {
    // The factor of 1.25 applies only to a known name; an unknown one gets plain 1.
    if (const auto mult = Find(Filled().resourceStructureProductionMult, shortName)) return *mult * kPricePerProduction;
    mw::Log::Error("ResourceStructureProductionMult Unknown short name passed {}", shortName);
    return 1;
}

float BalanceMults::GetResourceStructurePriceMultByFullName(std::string_view fullObjectName) {
    return GetResourceStructurePriceMult(
        ElementNameUtil::GetShortNameByFullObjectName(fullObjectName).value_or(fullObjectName));
}

// These give references to the shared tables rather than copies, so a later Reset is visible
// through them.
const BalanceMults::Table<BuildingOperation, float>& BalanceMults::BuildingMult() { return Filled().buildingMult; }
const BalanceMults::Table<std::string, float>& BalanceMults::ExtensionMult() { return Filled().extensionMult; }
const BalanceMults::Table<MapElementType, int>& BalanceMults::StreetElementMult() { return Filled().streetElementMult; }
const BalanceMults::Table<std::string, float>& BalanceMults::ResourceStructureProductionMult() {
    return Filled().resourceStructureProductionMult;
}

}  // namespace Vornhollow
