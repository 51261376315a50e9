#pragma once

#include <vector>

#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/MinionType.h"

// Advances what works while the app is away: constructions by the seconds passed, and the builder and gardener
// minions by one street element per minute of their booster spent away.
namespace Vornhollow {

struct BoosterData;

class CatchUpTicksCmd {
public:
    void Run(int secPassed);
    void CatchUpTicksForMinions(const BoosterData* booster, MinionType minionType);
    /// Uids of street elements of those types, not active yet and in unlocked districts, in registration order.
    std::vector<int> GetElementToBuild(const std::vector<MapElementType>& elementTypes, int limit);
    /// Whole minutes of the booster's time that fell between the city going away and now: one element each.
    static int MinionMinutes(const BoosterData* booster, int wentToBackground, int now);
};

}  // namespace Vornhollow
