#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

/// Finishes a building under construction for gems: the next game tick completes it as usual.
class CompleteBuildingCmd {
public:
    /// `shownCosts` is the price the player saw; the charge never exceeds it, though the price grows meanwhile.
    void Run(int buildingUid, std::optional<CurrencyData> shownCosts = std::nullopt);
};

}  // namespace Vornhollow
