#pragma once

#include "Vornhollow/Scripts/model/vo/CHFType.h"

namespace Vornhollow {

class BalancingUtils;
class BuildingProxy;
class CHFProxy;
class DistrictProxy;

/// Recomputes the problem values of the city services and pushes them into the service model. A service takes
/// part once the city reaches the district level of its first department; its record is made then.
class UpdateCHFValueCmd {
public:
    UpdateCHFValueCmd();

    /// Crime, health and fire, in this order.
    void Run();
    void Run(CHFType type);
    /// The service of a department building; nothing for any other building.
    void Run(int buildingUid);

private:
    void Prepare();
    /// The lowest district level of the service's departments in the city, or none.
    int LowestDepartmentLevel(CHFType type) const;

    CHFProxy& cproxy;
    BuildingProxy& bproxy;
    DistrictProxy& dproxy;
    BalancingUtils& bu;
    bool didPrepare = false;
    int currentDistrictLevel = 0;
    float percentResidentsBuildingBuilt = 0;
};

}  // namespace Vornhollow
