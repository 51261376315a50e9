#pragma once

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

/// Ends the incident of a building before its time: paid with cash from the incident alert, or as the reward of the
/// video that the alert requested with the building's uid.
class EndOccuranceCmd {
public:
    /// The result of the rewarded video: granted, or failed with `reportVideoWatchedError`.
    void RunByVideo(bool grantReward, bool reportVideoWatchedError);
    /// Nothing when the player cannot afford `c`.
    void RunByCurrency(const CurrencyData& c, int buildingUid);
};

}  // namespace Vornhollow
