#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Plan.h"

namespace cities {

/// What a street element kind or supply structure looks like and how big it is.
struct KitPiece {
    std::string_view name;   // object name prefix; the game classifies objects by it
    std::string_view model;  // path below models/
    Vec3f size;
};

/// The one place that ties plan words to the art kit's model names and to the object names the game knows, so that a
/// renamed model is a change to one line.
class CityKit {
public:
    /// The number of model variants of an operation; 0 when the kit has none.
    static int BuildingVariants(std::string_view operation);
    static std::string BuildingModel(std::string_view operation, int style, int variant);
    /// The building's lit window panes, drawn over its windows at night; none for an operation the kit lights not.
    static std::optional<std::string> BuildingLights(std::string_view operation, int style, int variant);
    /// The object name prefix of a building, chosen to suit the city's style.
    static std::string_view BuildingName(std::string_view operation, int style);
    /// One of the street element kinds with a button in the street menu; none for other kinds.
    static std::optional<KitPiece> StreetPiece(std::string_view kind, int style);
    /// A supply structure by short name, with the kind name of the utility it makes; none when the kit has no model.
    static std::optional<KitPiece> SupplyPiece(std::string_view shortName);
    /// An extension by short name; none when the kit has no model for it.
    static std::optional<KitPiece> ExtensionPiece(std::string_view shortName);
    /// The district statue models, used in district order.
    static std::string DistrictStatue(int index);
    static constexpr int DistrictStatues = 12;
};

}  // namespace cities
