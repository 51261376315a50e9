#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"

namespace Vornhollow {

/// The multiplier tables of the balancing, keyed by building operation, extension short name, street element kind
/// and supply structure short name. Each getter fills the tables on first use. An unknown key is logged and prices
/// with the neutral 1, so a new design in a scene never stops the game.
class BalanceMults {
public:
    /// Kept in the order the entries were added.
    template <class Key, class Value>
    using Table = std::vector<std::pair<Key, Value>>;

    static constexpr int MAX_LEVEL = 10;
    static constexpr int MIN_AMOUNT_APARTMENTS = 5;

    static float GetBuildingMult(BuildingOperation bo);
    static float GetExtensionMult(std::string_view shortName);
    static bool HasExtensionMult(std::string_view shortName);
    static float GetResourceStructureProductionMult(std::string_view shortName);
    static float GetResourceStructureProductionMultByFullName(std::string_view fullObjectName);
    /// A structure costs 1.25 times what it produces.
    static float GetResourceStructurePriceMult(std::string_view shortName);
    static float GetResourceStructurePriceMultByFullName(std::string_view fullObjectName);

    static const Table<BuildingOperation, float>& BuildingMult();
    static const Table<std::string, float>& ExtensionMult();
    /// Kinds without an entry have no street price.
    static const Table<MapElementType, int>& StreetElementMult();
    static const Table<std::string, float>& ResourceStructureProductionMult();

    /// Fills the tables unless they are filled; the first value of a key wins.
    static void Setup();
    static void Reset();
};

}  // namespace Vornhollow
