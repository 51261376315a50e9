#pragma once

namespace Vornhollow {

/// Brings the utilities model in step with one building: a finished, running building uses what the balancing says,
/// any other building nothing.
class BuildingUse {
public:
    static void Refresh(int buildingUid);
};

}  // namespace Vornhollow
