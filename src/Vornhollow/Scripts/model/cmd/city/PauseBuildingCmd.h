#pragma once

namespace Vornhollow {

/// Pauses or resumes an owned building: a paused one earns no rent per tick and uses no utilities.
class PauseBuildingCmd {
public:
    /// `autoPaused` marks a change made by the game itself, such as the utilities shortage.
    void Run(int buildingUid, bool pause, bool autoPaused);
};

}  // namespace Vornhollow
