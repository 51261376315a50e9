#pragma once

#include <vector>

#include "Vornhollow/Scripts/model/vo/CHFType.h"

namespace Vornhollow {

class BuildingReferences;

/// Opens the department popup of a city service on the department the player owns with the fewest staff.
class ShowChfBuildingPopupCmd {
public:
    /// Nothing when the city owns no department of the service.
    void Run(CHFType chfType);
    /// The owned building of the list with the strictly lowest improvement level, the first on ties; 0 for none.
    static int GetBuildingWithLowestLevel(const std::vector<BuildingReferences*>& list);
};

}  // namespace Vornhollow
