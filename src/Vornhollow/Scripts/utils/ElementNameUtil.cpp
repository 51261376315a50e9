/*
 * Derives the kind of a map object from the start of its name. An ordered table of prefixes is
 * built once on first use, and the first prefix that fits decides, so the order of the entries is
 * part of the rules. The lookups by full name, by kind and by short name share that table.
 * Separate small lists answer whether a name belongs to an electricity, garbage or water
 * extension, or to an initial resource element; they come in an exact form for short names and a
 * prefix form for full names.
 */
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"

#include <algorithm>
#include <array>

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// The order matters: a longer, more specific prefix must stand before a shorter one that it begins
// with when their kinds differ. `BankSign_1` is a `BUILDING_EXTENSION` because `BankSign` comes
// before `Bank`; with the two swapped it would become a `BUILDING`. Matching respects case and
// inner blanks, which is why `GatewayTrinity` and `Gateway Trinity` are separate entries. A prefix
// counts only at the start of the name, so `Highway_Streetlight_1` is a `ROAD` and is not caught
// by `Streetlight_`.
constexpr ElementNameUtil::Entry kNames[] = {
    {"Balcon", MapElementType::BUILDING_EXTENSION},
    {"BankStatue", MapElementType::BUILDING_EXTENSION},
    {"BankSign", MapElementType::BUILDING_EXTENSION},
    {"FireIcon", MapElementType::BUILDING_EXTENSION},
    {"FireSign", MapElementType::BUILDING_EXTENSION},
    {"PoliceIcon", MapElementType::BUILDING_EXTENSION},
    {"PoliceSign", MapElementType::BUILDING_EXTENSION},
    {"DinerSign", MapElementType::BUILDING_EXTENSION},
    {"BuildingDressing", MapElementType::BUILDING_EXTENSION},
    {"HotelSign", MapElementType::BUILDING_EXTENSION},
    {"HotelDecor", MapElementType::BUILDING_EXTENSION},
    {"MallSign", MapElementType::BUILDING_EXTENSION},
    {"MallStatue", MapElementType::BUILDING_EXTENSION},
    {"SaleSign", MapElementType::BUILDING_EXTENSION},
    {"Cross", MapElementType::BUILDING_EXTENSION},
    {"MonumentRing", MapElementType::BUILDING_EXTENSION},
    {"Deco_DresClock", MapElementType::BUILDING_EXTENSION},
    {"sunblind", MapElementType::BUILDING_EXTENSION},
    {"Roofgarden", MapElementType::BUILDING_EXTENSION},
    {"BarberSign", MapElementType::BUILDING_EXTENSION},
    {"SkyStatue", MapElementType::BUILDING_EXTENSION},
    {"TheaterSign", MapElementType::BUILDING_EXTENSION},
    {"DecoHelipad_", MapElementType::BUILDING_EXTENSION},
    {"BillboardSign", MapElementType::BUILDING_EXTENSION},
    {"Deco_Bank_", MapElementType::BUILDING},
    {"Deco_DepartmentPolice", MapElementType::BUILDING},
    {"Deco_DepartmentFire", MapElementType::BUILDING},
    {"Deco_Diner_", MapElementType::BUILDING},
    {"Deco_Electrical_", MapElementType::RESOURCE_ELECTRICITY},
    {"Deco_ElectricalCoil_", MapElementType::RESOURCE_ELECTRICITY},
    {"Deco_Hotel_", MapElementType::BUILDING},
    {"Deco_Mall_", MapElementType::BUILDING},
    {"Deco_Medical", MapElementType::BUILDING},
    {"Deco_Cinema_", MapElementType::BUILDING},
    {"Deco_Monument_", MapElementType::BUILDING},
    {"Deco_Office_", MapElementType::BUILDING},
    {"Deco_Residence_", MapElementType::BUILDING},
    {"Deco_ShopIce", MapElementType::BUILDING},
    {"Deco_ShopDonut", MapElementType::BUILDING},
    {"Deco_ShopShake", MapElementType::BUILDING},
    {"Deco_ShopBarber", MapElementType::BUILDING},
    {"Deco_Skyscraper_", MapElementType::BUILDING},
    {"Deco_Theater_", MapElementType::BUILDING},
    {"Deco_WaterTank", MapElementType::RESOURCE_WATER},
    {"Deco_WaterTower_", MapElementType::RESOURCE_WATER},
    {"Deco_WaterTowerSmall_", MapElementType::RESOURCE_WATER},
    {"Bank", MapElementType::BUILDING},
    {"DepartmentFire", MapElementType::BUILDING},
    {"DepartmentPolice", MapElementType::BUILDING},
    {"Hotel", MapElementType::BUILDING},
    {"Mall", MapElementType::BUILDING},
    {"Medical", MapElementType::BUILDING},
    {"ResidenceCobble", MapElementType::BUILDING},
    {"ResidenceCorp", MapElementType::BUILDING},
    {"ResidenceOrnament", MapElementType::BUILDING},
    {"ResidencePano_", MapElementType::BUILDING},
    {"Restaurant", MapElementType::BUILDING},
    {"ShopBarber", MapElementType::BUILDING},
    {"ShopFruits", MapElementType::BUILDING},
    {"ShopNoodles", MapElementType::BUILDING},
    {"ShopTea", MapElementType::BUILDING},
    {"Skyscraper01", MapElementType::BUILDING},
    {"Skyscraper02", MapElementType::BUILDING},
    {"Skyscraper03", MapElementType::BUILDING},
    {"Theatre", MapElementType::BUILDING},
    {"BuildingDresAntenna", MapElementType::BUILDING_EXTENSION},
    {"BuildingDresArcade", MapElementType::BUILDING_EXTENSION},
    {"BuildingDresRoofArcade", MapElementType::BUILDING_EXTENSION},
    {"BuildingDresCanopy", MapElementType::BUILDING_EXTENSION},
    {"BuildingDresStreetprop", MapElementType::BUILDING_EXTENSION},
    {"BuildingDresSign", MapElementType::BUILDING_EXTENSION},
    {"BuildingDresFireescape", MapElementType::BUILDING_EXTENSION},
    {"BuildDresAntenna", MapElementType::BUILDING_EXTENSION},
    {"BuildDresArcade", MapElementType::BUILDING_EXTENSION},
    {"BuildDresRoofArcade", MapElementType::BUILDING_EXTENSION},
    {"BuildDresCanopy", MapElementType::BUILDING_EXTENSION},
    {"BuildDresStreetprop", MapElementType::BUILDING_EXTENSION},
    {"BuildDresSign", MapElementType::BUILDING_EXTENSION},
    {"BuildDresFireescape", MapElementType::BUILDING_EXTENSION},
    {"Sign", MapElementType::BUILDING_EXTENSION},
    {"Graffiti", MapElementType::BUILDING_EXTENSION},
    {"GatewayTrinity", MapElementType::ARCH},
    {"Gateway Trinity", MapElementType::ARCH},
    {"BenchWood", MapElementType::BENCH},
    {"SunshaderChina", MapElementType::UMBRELLA},
    {"SwingWood", MapElementType::SWING},
    {"LanternStreet", MapElementType::STREETLIGHT},
    {"LanternStreetBig", MapElementType::STREETLIGHT},
    {"TreeCherry", MapElementType::TREE},
    {"TreeWillow", MapElementType::TREE},
    {"TrashContainer", MapElementType::BUILDING_EXTENSION},
    {"TreeRound", MapElementType::TREE},
    {"TreeSpiky", MapElementType::TREE},
    {"TrashBinMetal", MapElementType::BUILDING_EXTENSION},
    {"FootballGoal", MapElementType::SPORTS},
    {"StatueChina", MapElementType::STATUE},
    {"ElectricalSolarpanels", MapElementType::RESOURCE_ELECTRICITY},
    {"ElectricalBuilding", MapElementType::RESOURCE_ELECTRICITY},
    {"WaterPump", MapElementType::RESOURCE_WATER},
    {"WaterBuilding", MapElementType::RESOURCE_WATER},
    {"TrashConverter", MapElementType::RESOURCE_GARBAGE},
    {"TrashBuilding", MapElementType::RESOURCE_GARBAGE},
    {"CableStreetSmall", MapElementType::BUILDING_EXTENSION},
    {"ParkingGarage", MapElementType::BUILDING},
    {"ParkingSpace", MapElementType::BUILDING},
    {"PathStone", MapElementType::PAVEMENT},
    {"StreetNorm", MapElementType::ROAD},
    {"Chin_Street", MapElementType::ROAD},
    {"StreetBig", MapElementType::ROAD},
    {"StreetConvert", MapElementType::ROAD},
    {"ParkHouse_M8", MapElementType::ROAD},
    {"PondComplex", MapElementType::ROAD_DECORATION},
    {"RockSingle", MapElementType::ROAD_DECORATION},
    {"BushBubbles", MapElementType::ROAD_DECORATION},
    {"RockHigh", MapElementType::ROAD_DECORATION},
    {"SunbedWood", MapElementType::ROAD_DECORATION},
    {"Foliage", MapElementType::ROAD_DECORATION},
    {"Chair", MapElementType::ROAD_DECORATION},
    {"DS_Tire", MapElementType::ROAD_DECORATION},
    {"Pick_Up_1B_HatOffer", MapElementType::ROAD_DECORATION},
    {"Parking_Meter_", MapElementType::PARKING_METER},
    {"Parking_2A", MapElementType::BUILDING},
    {"Parking_1A", MapElementType::BUILDING},
    {"Parking_1B", MapElementType::BUILDING},
    {"Building_", MapElementType::BUILDING},
    {"Brownstone_", MapElementType::BUILDING},
    {"Skyscraper_", MapElementType::BUILDING},
    {"Window_Washer_", MapElementType::BUILDING_EXTENSION},
    {"Antenna_", MapElementType::BUILDING_EXTENSION},
    {"Title_", MapElementType::BUILDING_EXTENSION},
    {"Wall_Panel_", MapElementType::BUILDING_EXTENSION},
    {"Wall_Pannel_", MapElementType::BUILDING_EXTENSION},
    {"Emergency_Stairs", MapElementType::BUILDING_EXTENSION},
    {"Air_Vent_", MapElementType::BUILDING_EXTENSION},
    {"Air_Shaft_", MapElementType::BUILDING_EXTENSION},
    {"Air_Conditioner_", MapElementType::BUILDING_EXTENSION},
    {"Solar_Panels_", MapElementType::BUILDING_EXTENSION},
    {"Water_Tank_", MapElementType::BUILDING_EXTENSION},
    {"Helipad_", MapElementType::BUILDING_EXTENSION},
    {"Trash_Container", MapElementType::BUILDING_EXTENSION},
    {"Trash_Bag", MapElementType::BUILDING_EXTENSION},
    {"Trash_Can", MapElementType::BUILDING_EXTENSION},
    {"Cable_Pole_", MapElementType::BUILDING_EXTENSION},
    {"Suspended_Cable_", MapElementType::BUILDING_EXTENSION},
    {"BuildingPipe_", MapElementType::BUILDING_EXTENSION},
    {"Power_Box_", MapElementType::BUILDING_EXTENSION},
    {"Billboard_", MapElementType::BUILDING_EXTENSION},
    {"Mailbox_", MapElementType::BUILDING_EXTENSION},
    {"Skylight_", MapElementType::BUILDING_EXTENSION},
    {"Barber_Text_", MapElementType::BUILDING_EXTENSION},
    {"Barber_Cylinder", MapElementType::BUILDING_EXTENSION},
    {"Bush_", MapElementType::BUILDING_EXTENSION},
    {"Plant_", MapElementType::BUILDING_EXTENSION},
    {"Umbrella_", MapElementType::BUILDING_EXTENSION},
    {"Light_Projector", MapElementType::BUILDING_EXTENSION},
    {"Grass_", MapElementType::GRASS},
    {"Highway_Fence_", MapElementType::ROAD_DECORATION},
    {"Fence_Concrete_", MapElementType::ROAD_DECORATION},
    {"Fence_Metal_", MapElementType::ROAD_DECORATION},
    {"Impact_Barrel_", MapElementType::ROAD_DECORATION},
    {"Metal_Pole_", MapElementType::ROAD_DECORATION},
    {"Manhole_", MapElementType::ROAD_DECORATION},
    {"Toll_Booth_", MapElementType::ROAD_DECORATION},
    {"Chair_", MapElementType::ROAD_DECORATION},
    {"Rock_Cluster_", MapElementType::ROAD_DECORATION},
    {"Wooden_Box_", MapElementType::ROAD_DECORATION},
    {"Wooden_Pallet_", MapElementType::ROAD_DECORATION},
    {"Paper_Pack_", MapElementType::ROAD_DECORATION},
    {"Street__light", MapElementType::ROAD_DECORATION},
    {"Barrel_", MapElementType::ROAD_DECORATION},
    {"Table_", MapElementType::ROAD_DECORATION},
    {"Addon_Sign_", MapElementType::ROAD_DECORATION},
    {"Train_Station", MapElementType::ROAD_DECORATION},
    {"Highway_1", MapElementType::ROAD},
    {"Highway_2", MapElementType::ROAD},
    {"Highway_3", MapElementType::ROAD},
    {"RHighway_", MapElementType::ROAD},
    {"Train_Tracks_", MapElementType::ROAD},
    {"TrainHill", MapElementType::ROAD},
    {"Roundabout_", MapElementType::ROAD},
    {"Road_", MapElementType::ROAD},
    {"Pavement_", MapElementType::PAVEMENT},
    {"Set_Pavement_", MapElementType::PAVEMENT},
    {"Car_", MapElementType::CAR},
    {"Hydrant_", MapElementType::FIREHYDRANT},
    {"Streetlight_", MapElementType::STREETLIGHT},
    {"Highway_Streetlight_", MapElementType::ROAD},
    {"Streetsign_", MapElementType::STREETSIGN},
    {"Highway_Streetsign_", MapElementType::STREETSIGN},
    {"Tree_", MapElementType::TREE},
    {"Fountain_", MapElementType::FOUNTAIN},
    {"Bicycle_Stand_", MapElementType::BIKE_STAND},
    {"Modern_Arch_", MapElementType::ARCH},
    {"Concrete_Arch_", MapElementType::ARCH},
    {"Statue_", MapElementType::STATUE},
    {"Bench_", MapElementType::BENCH},
    {"EWind", MapElementType::RESOURCE_ELECTRICITY},
    {"EPole", MapElementType::RESOURCE_ELECTRICITY},
    {"ECable", MapElementType::RESOURCE_ELECTRICITY},
    {"ECooling_Tower", MapElementType::RESOURCE_ELECTRICITY},
    {"EWarehouse", MapElementType::RESOURCE_ELECTRICITY},
    {"Wind_Turbine_", MapElementType::RESOURCE_ELECTRICITY},
    {"GContainers", MapElementType::RESOURCE_GARBAGE},
    {"GGarage", MapElementType::RESOURCE_GARBAGE},
    {"GChimney", MapElementType::RESOURCE_GARBAGE},
    {"GCrane", MapElementType::RESOURCE_GARBAGE},
    {"GWarehouse", MapElementType::RESOURCE_GARBAGE},
    {"Chimney", MapElementType::RESOURCE_GARBAGE},
    {"WTank", MapElementType::RESOURCE_WATER},
    {"WPipe", MapElementType::RESOURCE_WATER},
    {"WChimney", MapElementType::RESOURCE_WATER},
    {"WWarehouse", MapElementType::RESOURCE_WATER},
};

// These entries are spelled exactly like the keys in the name table, trailing underscore included.
// The exact test on short names depends on that: if a key is respelled above, it must be respelled
// here too.
constexpr std::array<std::string_view, 7> kElectricity{
    "Air_Vent_", "Air_Shaft_", "Air_Conditioner_", "Cable_Pole_", "CableStreetSmall", "Suspended_Cable_", "Power_Box_"};
// This list serves the exact test on short names; the prefix test on full names uses the list
// below it. A new garbage prefix that both tests should know has to be added to both.
constexpr std::array<std::string_view, 5> kGarbage{"Trash_Container", "TrashContainer", "Trash_Can", "TrashCan",
                                                   "Trash_Bag"};
// The prefix form of the garbage test knows no "TrashCan".
constexpr std::array<std::string_view, 4> kGarbageFullName{"Trash_Container", "TrashContainer", "Trash_Can",
                                                           "Trash_Bag"};
// An array of one, so that the same two templates can search it as they do the longer lists.
constexpr std::array<std::string_view, 1> kWater{"Water_Tank_"};
// Used for prefix tests only. The underscore at the end of `Deco_WaterTower_` keeps
// `Deco_WaterTowerSmall_1` out.
constexpr std::array<std::string_view, 5> kInitial{"Deco_WaterTower_", "Deco_Electrical_", "WWarehouse", "EWarehouse",
                                                   "GGarage"};

// The whole text must be equal: `Trash_Can` is found, `Trash_Can_1` is not.
template <std::size_t N>
bool Equals(const std::array<std::string_view, N>& texts, std::string_view name) {
    return std::ranges::find(texts, name) != texts.end();
}

// The list entry must be the beginning of the name, not the other way round: `Trash_Can_1` fits
// `Trash_Can`, while the shorter `Trash` fits nothing.
template <std::size_t N>
bool StartsWithAny(const std::array<std::string_view, N>& texts, std::string_view name) {
    return std::ranges::any_of(texts, [name](std::string_view text) { return name.starts_with(text); });
}

// Copies the entries in their written order, because the lookups rely on it. When a key occurs
// twice, the first entry stays and the later one is logged and dropped, so a repeated key cannot
// change a kind.
std::vector<ElementNameUtil::Entry> BuildTable() {
    std::vector<ElementNameUtil::Entry> table;
    table.reserve(std::size(kNames));
    for (const auto& [key, type] : kNames) {
        // Whole keys are compared here, not prefixes, so `Chair` and `Chair_` both stay in the
        // table. The search is linear for each entry, a cost paid once per run.
        const auto present = std::ranges::find(table, key, &ElementNameUtil::Entry::first);
        if (present == table.end()) {
            table.emplace_back(key, type);
            continue;
        }
        // The log names both kinds, the rejected one and the one kept; the question mark stands in
        // for a value that has no described name.
        mw::Log::Error("Element already present {}->{}, prev {}", key, boost::describe::enum_to_string(type, "?"),
                       boost::describe::enum_to_string(present->second, "?"));
    }
    return table;
}

// The characters that count as blank at either end of an object name; blanks inside a name are
// left alone.
constexpr std::string_view kBlanks = " \t\n\r\v\f";

// The result is a view into the caller's text, not a copy, so it must not outlive that text.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    // Text that is empty or all blanks has no first character to keep. Leaving here also keeps
    // `npos` out of the arithmetic below.
    if (first == std::string_view::npos) return {};
    // For two blanks, `Bank` and one more blank, the first kept character is at 2 and the last at
    // 5, so the length is 5 - 2 + 1 = 4.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

const std::vector<ElementNameUtil::Entry>& ElementNameUtil::Name2Type() {
    // A local static is built on the first call, and the language guarantees a single
    // initialisation even when threads race for it. The returned reference stays valid until the
    // program shuts down.
    static const std::vector<Entry> table = BuildTable();
    return table;
}

const std::vector<std::string_view>& ElementNameUtil::NameList() {
    // The keys keep the order of the table, which the first-match search needs; sorting this list
    // would change which prefix wins. The views point at string literals, so copying them out of
    // the table is cheap and they do not dangle.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> keys;
        for (const auto& entry : Name2Type()) keys.push_back(entry.first);
        return keys;
    }();
    return names;
}

// Returns the first key that the name begins with, so `Deco_WaterTowerSmall_3` gives
// `Deco_WaterTowerSmall_`. The name is taken as it stands: with a leading blank it matches no key,
// and an empty name gives no result either. The returned view is the key from the table, not a
// part of the argument, and may be kept after the argument is gone.
std::optional<std::string_view> ElementNameUtil::GetShortNameByFullObjectName(std::string_view fullObjectName) {
    for (const std::string_view key : NameList()) {
        if (fullObjectName.starts_with(key)) return key;
    }
    return std::nullopt;
}

MapElementType ElementNameUtil::GetMTypeByName(std::string_view fullObjectName) {
    // Blanks are trimmed here and not in the prefix search, so a caller that uses that search
    // directly has to trim for itself.
    const auto shortName = GetShortNameByFullObjectName(Trim(fullObjectName));
    // A name that no prefix fits is an ordinary outcome, reported as `UNDEFINED` without a log
    // entry.
    if (!shortName) return MapElementType::UNDEFINED;
    // The short name came from this same table, so the search always finds it and the iterator can
    // be followed without a check. `Highway_1F (2)` goes through the key `Highway_1` to `ROAD`.
    return std::ranges::find(Name2Type(), *shortName, &Entry::first)->second;
}

// The reverse lookup: walks the whole table and collects the keys of one kind in table order. The
// list is built anew on each call. A kind that no entry carries gives an empty list, and
// `UNDEFINED` is one of these.
std::vector<std::string_view> ElementNameUtil::GetAllShortNamesByMtype(MapElementType mt) {
    std::vector<std::string_view> names;
    for (const auto& [key, type] : Name2Type()) {
        if (type == mt) names.push_back(key);
    }
    return names;
}

// The three exact tests expect a short name, such as the prefix search returns: `Air_Vent_`
// passes, while the full name `Air_Vent_1A` does not.
bool ElementNameUtil::IsElectricityExtension(std::string_view shortName) { return Equals(kElectricity, shortName); }
bool ElementNameUtil::IsGarbageExtension(std::string_view shortName) { return Equals(kGarbage, shortName); }
bool ElementNameUtil::IsWaterExtension(std::string_view shortName) { return Equals(kWater, shortName); }
bool ElementNameUtil::IsResourceExtension(std::string_view shortName) {
    // A short name on any one of the three lists is enough; the checks stop at the first that
    // holds.
    return IsElectricityExtension(shortName) || IsGarbageExtension(shortName) || IsWaterExtension(shortName);
}

// The three tests on full names match by prefix, so `Air_Vent_1A` passes. They do not trim, so a
// leading blank makes them fail.
bool ElementNameUtil::IsElectricityExtensionWithFullName(std::string_view fullName) {
    return StartsWithAny(kElectricity, fullName);
}
bool ElementNameUtil::IsGarbageExtensionWithFullName(std::string_view fullName) {
    // Reads the list made for full names, not the one that the exact garbage test reads.
    return StartsWithAny(kGarbageFullName, fullName);
}
bool ElementNameUtil::IsWaterExtensionWithFullName(std::string_view fullName) {
    // The underscore that ends the entry is part of the match: `Water_Tank_2` passes, a bare
    // `Water_Tank` does not.
    return StartsWithAny(kWater, fullName);
}

// Takes a full name and matches by prefix, so both `GGarage` and `GGarage_1` pass. The name table
// is not consulted: changing a kind there leaves this answer as it is.
bool ElementNameUtil::IsInitialResourceElement(std::string_view fullName) { return StartsWithAny(kInitial, fullName); }

}  // namespace Vornhollow
