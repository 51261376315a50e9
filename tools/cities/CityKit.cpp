/*
 * Turns plan words into model paths, object name prefixes and sizes by looking them up in four
 * constant tables. Buildings go through one table keyed by operation, while street elements,
 * supply structures and extensions each have a table of ready pieces that are handed out by copy.
 * Building model, light and statue paths are put together from their arguments without consulting
 * a table, so a path can be formed for a word that no table holds. Nothing here changes after
 * compilation, so calls may come in any order.
 */
#include "CityKit.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace cities {
namespace {

// One row per plan operation. It holds no model path, because BuildingModel forms that from the
// operation's own word.
struct Operation {
    std::string_view operation;
    int variants;
    // BuildingName indexes this with the style, so the order of the four entries is fixed and a
    // new row must fill all of them; one left out would be an empty name.
    std::array<std::string_view, 4> names;  // by style: modern, art deco, East Asian quarter, riverside
};

// The array's length is deduced, so a row can be added without touching a count. A style without a
// design of its own repeats another's name, as HOTEL does with "Hotel" for styles 0, 2 and 3.
constexpr std::array operations = {
    Operation{"RESIDENTS", 6, {"Brownstone_", "Deco_Residence_", "ResidenceOrnament", "ResidenceCobble"}},
    Operation{"HOTEL", 3, {"Hotel", "Deco_Hotel_", "Hotel", "Hotel"}},
    Operation{"OFFICE", 3, {"Skyscraper_", "Deco_Skyscraper_", "Skyscraper01", "Building_"}},
    Operation{"PARKING", 2, {"ParkingGarage", "ParkingGarage", "Parking_2A", "Parking_1A"}},
    Operation{"ICECREAM", 3, {"Deco_ShopIce", "Deco_ShopIce", "ShopTea", "Deco_ShopIce"}},
    Operation{"DONUTS", 3, {"Deco_ShopDonut", "Deco_ShopDonut", "ShopFruits", "Deco_ShopDonut"}},
    Operation{"DRINKS", 3, {"Deco_ShopShake", "Deco_ShopShake", "ShopTea", "Deco_ShopShake"}},
    Operation{"RESTAURANT", 3, {"Deco_Diner_", "Deco_Diner_", "ShopNoodles", "Restaurant"}},
    Operation{"STORE", 3, {"Mall", "Deco_Mall_", "Mall", "Mall"}},
    Operation{"BARBER", 3, {"ShopBarber", "Deco_ShopBarber", "ShopBarber", "ShopBarber"}},
    Operation{"BANK", 2, {"Bank", "Deco_Bank_", "Bank", "Bank"}},
    Operation{"THEATER", 2, {"Theatre", "Deco_Theater_", "Deco_Cinema_", "Theatre"}},
    Operation{"FIREDEP", 2, {"DepartmentFire", "Deco_DepartmentFire", "DepartmentFire", "DepartmentFire"}},
    Operation{"POLICEDEP", 2, {"DepartmentPolice", "Deco_DepartmentPolice", "DepartmentPolice", "DepartmentPolice"}},
    Operation{"MEDICAL", 2, {"Medical", "Deco_Medical", "Medical", "Medical"}},
    Operation{"TRAINSTATION", 1, {"Building_", "Building_", "Building_", "Building_"}},
};

// The match is exact and case-sensitive. The pointer leads into the constant table, so it stays
// valid for the whole run and nobody frees it; null means the operation has no row.
const Operation* FindOperation(std::string_view operation) {
    const auto found = std::find_if(operations.begin(), operations.end(),
                                    [&](const Operation& o) { return o.operation == operation; });
    return found == operations.end() ? nullptr : &*found;
}

struct Street {
    std::string_view kind;
    KitPiece piece;
    // Empty means that style 2 keeps the name in `piece`.
    std::string_view eastAsianName;  // the quarter's own design of the kind, when it has one
};

// The pieces hold the look for every style but 2; StreetPiece swaps in the differences for that
// one. Sizes are shared by all styles.
constexpr std::array streets = {
    Street{"FIREHYDRANT", {"Hydrant_", "street/FireHydrant", {0.6f, 0.9f, 0.5f}}, {}},
    Street{"STREETLIGHT", {"Streetlight_", "street/Streetlight", {0.6f, 5.5f, 2.1f}}, "LanternStreet"},
    Street{"STREETSIGN", {"Streetsign_", "street/Streetsign", {1.8f, 3, 1.8f}}, {}},
    Street{"TREE", {"Tree_", "street/Tree_0", {4, 5.5f, 4}}, "TreeCherry"},
    Street{"FOUNTAIN", {"Fountain_", "street/Fountain", {6.4f, 3.8f, 6.4f}}, {}},
    Street{"ARCH", {"Modern_Arch_", "street/Arch", {8, 6.5f, 1.2f}}, "GatewayTrinity"},
    Street{"BIKE_STAND", {"Bicycle_Stand_", "street/BikeStand", {3, 0.8f, 1.8f}}, {}},
    Street{"STATUE", {"Statue_", "street/Statue", {2.8f, 4.1f, 2.8f}}, "StatueChina"},
    Street{"BENCH", {"Bench_", "street/Bench", {2, 0.9f, 0.6f}}, "BenchWood"},
    Street{"STANDALONE_BILLBOARD", {"Standalone_Billboard_", "street/Billboard", {6.8f, 6.2f, 0.7f}}, {}},
    Street{"PARKING_METER", {"Parking_Meter_", "street/ParkingMeter", {0.4f, 1.5f, 0.3f}}, {}},
    Street{"SPORTS", {"FootballGoal", "street/Sports", {12.2f, 3.8f, 8}}, {}},
    Street{"UMBRELLA", {"Sunshade_", "street/Umbrella", {4.4f, 2.5f, 3.6f}}, "SunshaderChina"},
    Street{"SWING", {"SwingWood", "street/Swing", {3.8f, 2.7f, 2}}, {}},
};

// Several names may share one model: "WaterPump" and "WWarehouse" both give supply/WaterPump at
// the same size. The names are lookup keys, and Lanes::InitialStructures compares element kinds
// with five of these spellings, so a renamed key has to change there too.
constexpr std::array supplies = {
    KitPiece{"Deco_WaterTower_", "supply/WaterTower", {6.4f, 14.3f, 6.4f}},
    KitPiece{"Deco_WaterTowerSmall_", "supply/WaterTower", {6.4f, 14.3f, 6.4f}},
    KitPiece{"WaterPump", "supply/WaterPump", {16.3f, 7, 7.7f}},
    KitPiece{"WWarehouse", "supply/WaterPump", {16.3f, 7, 7.7f}},
    KitPiece{"Deco_Electrical_", "supply/PowerStation", {19, 15, 12}},
    KitPiece{"EWarehouse", "supply/PowerStation", {19, 15, 12}},
    KitPiece{"ElectricalSolarpanels", "supply/SolarField", {18, 1.6f, 14.6f}},
    KitPiece{"Wind_Turbine_", "supply/WindTurbine_Mast", {14.8f, 25.5f, 3.6f}},
    KitPiece{"GGarage", "supply/RecyclingCenter", {16.6f, 7.3f, 12}},
    KitPiece{"GWarehouse", "supply/RecyclingCenter", {16.6f, 7.3f, 12}},
    KitPiece{"GContainers", "supply/TrashContainer", {1.8f, 1.4f, 1.4f}},
};

// Lanes::Helipads looks for "Helipad_" by this exact spelling, trailing underscore included. The
// last row borrows its model from the supply folder, with the size that "GContainers" has.
constexpr std::array extensions = {
    KitPiece{"Antenna_", "extensions/Antenna", {2, 5.5f, 2}},
    KitPiece{"Solar_Panels_", "extensions/Solar_Panels", {9.4f, 1, 4}},
    KitPiece{"Helipad_", "extensions/Helipad", {9.2f, 0.5f, 9.2f}},
    KitPiece{"Water_Tank_", "extensions/Water_Tank", {3, 4, 3}},
    KitPiece{"Air_Conditioner_", "extensions/Air_Conditioner", {2, 1.5f, 2}},
    KitPiece{"Roofgarden", "extensions/Roofgarden", {6, 1.5f, 6}},
    KitPiece{"Umbrella_", "extensions/Umbrella", {3, 2.5f, 3}},
    KitPiece{"Billboard_", "extensions/Billboard", {6, 4, 1}},
    KitPiece{"Skylight_", "extensions/Skylight", {3, 1, 3}},
    KitPiece{"Mailbox_", "extensions/Mailbox", {0.6f, 1.2f, 0.6f}},
    KitPiece{"Trash_Container", "supply/TrashContainer", {1.8f, 1.4f, 1.4f}},
};

// N is deduced from the table passed in, so tables of different lengths can share this search.
template <size_t N>
std::optional<KitPiece> FindPiece(const std::array<KitPiece, N>& pieces, std::string_view name) {
    const auto found = std::find_if(pieces.begin(), pieces.end(), [&](const KitPiece& p) { return p.name == name; });
    if (found == pieces.end()) return std::nullopt;
    // Returns a copy, but its name and model still view string literals, which outlive every
    // caller.
    return *found;
}

}  // namespace

int CityKit::BuildingVariants(std::string_view operation) {
    const Operation* found = FindOperation(operation);
    return found ? found->variants : 0;
}

std::string CityKit::BuildingModel(std::string_view operation, int style, int variant) {
    // The kit draws one train station, in the riverside style.
    if (operation == "TRAINSTATION") style = 3;
    // Neither style nor variant is checked against the table. HOTEL with style 1 and variant 2
    // gives "buildings/HOTEL_1_2", while TRAINSTATION with style 0 and variant 0 gives
    // "buildings/TRAINSTATION_3_0".
    return fmt::format("buildings/{}_{}_{}", operation, style, variant);
}

std::optional<std::string> CityKit::BuildingLights(std::string_view operation, int style, int variant) {
    if (operation == "PARKING") return std::nullopt;
    // Going through BuildingModel keeps the panes' path in step with the building's, including the
    // fixed style of the train station.
    return BuildingModel(operation, style, variant) + "_Lights";
}

std::string_view CityKit::BuildingName(std::string_view operation, int style) {
    const Operation* found = FindOperation(operation);
    // The clamp keeps the index inside the four names: style 7 reads entry 3 and style -1 reads
    // entry 0. An unknown operation still gets a usable prefix instead of an empty one.
    return found ? found->names[static_cast<size_t>(std::clamp(style, 0, 3))] : std::string_view("Building_");
}

std::optional<KitPiece> CityKit::StreetPiece(std::string_view kind, int style) {
    const auto found = std::find_if(streets.begin(), streets.end(), [&](const Street& s) { return s.kind == kind; });
    if (found == streets.end()) return std::nullopt;
    // Work on a copy, since the table is constant and the changes below hold for this call only.
    KitPiece piece = found->piece;
    // Name and model are replaced separately. For style 2, TREE becomes "TreeCherry" but keeps
    // street/Tree_0, while STREETLIGHT becomes "LanternStreet" and also takes street/Lantern
    // below.
    if (style == 2 && !found->eastAsianName.empty()) piece.name = found->eastAsianName;
    if (style == 2 && kind == "ARCH") piece.model = "street/Arch_Gate";
    if (style == 2 && kind == "STREETLIGHT") piece.model = "street/Lantern";
    return piece;
}

std::optional<KitPiece> CityKit::SupplyPiece(std::string_view shortName) { return FindPiece(supplies, shortName); }

std::optional<KitPiece> CityKit::ExtensionPiece(std::string_view shortName) { return FindPiece(extensions, shortName); }

std::string CityKit::DistrictStatue(int index) {
    // The remainder starts the statues over after the twelfth: index 11 gives "District_11", 12
    // gives "District_00" and 14 gives "District_02". The index must not be negative, as the
    // remainder would then keep its sign.
    return fmt::format("statues/District_{:02}", index % DistrictStatues);
}

}  // namespace cities
