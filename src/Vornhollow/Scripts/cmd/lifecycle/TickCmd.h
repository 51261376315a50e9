#pragma once

// One game tick: one second of game time in which every model that lives in time advances, in a fixed order, with
// the income of the tick, the utilities' shortage check, one action that waited for no open popup, the frame-rate
// and video log lines, the screen watch and the staging of the saves. The main-scene root makes one and reuses it.
namespace Vornhollow {

class TickCmd {
public:
    void Run();
    void PlayerTick();
    void ResourcesTick();
    /// The uid of the building to pause for a short utility, or -1.
    int GetBuildingToPause(int dominantResource);
    void PopupTick();
    void FpsTick();
    void VideosTick();
    void CodeTick();
};

}  // namespace Vornhollow
