#pragma once

namespace Vornhollow {

/// Drops a copy of a freshly bought building onto its lot, without extensions and with its scaffolding while it is
/// still to be built; the building itself shows once the copy lands.
class AnimateBuildingFallCmd {
public:
    void Run(int buildingUid);
};

}  // namespace Vornhollow
