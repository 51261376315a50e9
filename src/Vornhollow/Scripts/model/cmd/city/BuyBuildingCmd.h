#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"
#include "Vornhollow/Scripts/model/vo/Currency.h"

namespace Vornhollow {

/// Buys a building the player does not own yet: for cash with its construction time, or for gems finished at once.
class BuyBuildingCmd {
public:
    /// Why the building cannot be bought for `currency`: too little of it, already owned, or no residents yet.
    std::optional<Refusal> Check(int buildingUid, Currency currency) const;
    void Run(int buildingUid, Currency currency, bool useQuestBuilderJob);
};

}  // namespace Vornhollow
