#pragma once

// One game tick: one second of game time in which every model that lives in time advances, in a fixed order, with
// the income of the tick, the utilities' shortage check, one action that waited for no open popup, the frame-rate
// and video log lines, the screen watch and the staging of the saves. The main-scene root makes one and reuses it.
namespace Vornhollow {

class BuildingProxy;
class PlayerProxy;
class ResourceProxy;
class BalancingUtils;
enum class ResourceType;

class TickCmd {
public:
    /// Cash below this and at most MAX_BUILDINGS_FOR_STARTER_BONUS owned buildings earn the starter bonus each tick.
    static constexpr float CASH_FOR_STARTER_BONUS = 45000;
    static constexpr int MAX_BUILDINGS_FOR_STARTER_BONUS = 17;
    static constexpr float STARTER_BONUS = 300;

    TickCmd();

    void Run();
    void PlayerTick();
    void ResourcesTick();
    /// The uid of the building to pause for a short utility, or -1.
    int GetBuildingToPause(ResourceType dominantResource);
    void PopupTick();
    void FpsTick();
    void VideosTick();
    void CodeTick();

    ResourceProxy& rproxy;
    PlayerProxy& pproxy;
    BuildingProxy& bproxy;
    BalancingUtils& bu;
};

}  // namespace Vornhollow
