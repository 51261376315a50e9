#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"

namespace Vornhollow {

/// The saved state of one city: its cash, idle cash waiting to be collected, karma, boosters and how far it is
/// built.
struct CityPlayerData {
    /// Idle-time bank in seconds: the city's maximum idle time is this, held between the first and the last tier.
    int addIdleCashTimeSec = 0;
    float idleCashToCollect = 0;
    /// The seconds of absence that idleCashToCollect pays for.
    int idleCashToCollectSecPassed = 0;
    float softCurrency = 0;
    /// Idle income per minute, rewritten every tick.
    float idleSoftCurrency = 0;
    std::int64_t timestampCityGoesIntoBackground = 0;
    /// The share of the city built, 0 to 1.
    float builtProgress = 0;
    /// Ticks played here while the city was not fully built.
    int buildProgressTicks = 0;
    bool isLocked = true;
    std::vector<BoosterData> boosters;
    int karma = BalanceGlobals::KARMA_START;
    int karmaMax = BalanceGlobals::KARMA_START_MAX;
    bool endRewardCollected = false;
    /// The district whose opening reward was shown and not yet paid: it is offered again at the next start. None in
    /// saves from before the reward was kept, so those never pay an old reward again.
    std::optional<int> districtRewardOwed;

    BoosterData* GetBooster(PlayerReward pr);
    const BoosterData* GetBooster(PlayerReward pr) const;
    bool BoosterIsActive(PlayerReward pr) const;
    /// Copies of the karma-booster records, in list order.
    std::vector<BoosterData> GetKarmaBoosters() const;
    /// A karma-booster record with no stock, drawn at random; none when every one has stock.
    BoosterData* GetRandEmptyKarmaBooster();
    /// Appends a record for every booster kind that has none yet; existing records keep their place.
    void SetupBoosters();
    /// Whole percent built: 0 below a share of 0.01, else one more than the floor, at most 100.
    int GetBuildProgressPercent() const;
    /// Gives an unlocked, partly built city that lost its tick count the estimate instead.
    void FixBuildProgressTicks(int estimate);
};
BOOST_DESCRIBE_STRUCT(CityPlayerData, (),
                      (addIdleCashTimeSec, idleCashToCollect, idleCashToCollectSecPassed, softCurrency,
                       idleSoftCurrency, timestampCityGoesIntoBackground, builtProgress, buildProgressTicks, isLocked,
                       boosters, karma, karmaMax, endRewardCollected, districtRewardOwed))

}  // namespace Vornhollow
