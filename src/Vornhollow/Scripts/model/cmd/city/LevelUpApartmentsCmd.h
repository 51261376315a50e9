#pragma once

namespace Vornhollow {

/// Raises the apartments level of an owned building; a running one uses more utilities at once.
class LevelUpApartmentsCmd {
public:
    void Run(int buildingUid);
};

}  // namespace Vornhollow
