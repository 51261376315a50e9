#pragma once

#include "Vornhollow/Scripts/model/vo/Currency.h"

namespace Vornhollow {

/// Buys a building the player does not own yet: for cash with its construction time, or for gems finished at once.
class BuyBuildingCmd {
public:
    void Run(int buildingUid, Currency currency, bool useQuestBuilderJob);
};

}  // namespace Vornhollow
