#pragma once

#include <vector>

namespace Vornhollow {

class BalancingUtils;
class MarkerProxy;
class BuildingReferences;
class StreetElement;
enum class BuildingOperation;
enum class MapElementType;

/// Puts markers on what the player can still buy of one kind, or of all kinds, in the unlocked districts.
class SelectSubNavCmd {
public:
    SelectSubNavCmd();

    void Run(BuildingOperation bo);
    void RunWithAllBuildings();
    void Run(MapElementType mtype);
    void RunWithAllStreetElements();

    /// The unbought buildings of `bo` in the unlocked districts, in list order.
    static std::vector<BuildingReferences*> UnboughtBuildings(BuildingOperation bo);
    /// The inactive street elements in the unlocked districts that may be bought now: `only` filters by type,
    /// and supply structures count only while some building uses a utility.
    static std::vector<StreetElement*> InactiveElements(MapElementType only);

private:
    BalancingUtils& bu;
    MarkerProxy& mp;
};

}  // namespace Vornhollow
