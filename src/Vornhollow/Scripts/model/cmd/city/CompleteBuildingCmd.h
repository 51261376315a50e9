#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

/// Finishes a building under construction for gems: the next game tick completes it as usual.
class CompleteBuildingCmd {
public:
    /// Why the building cannot be finished now: not owned, or too few gems. Nothing is logged for either.
    std::optional<Refusal> Check(int buildingUid, std::optional<CurrencyData> shownCosts = std::nullopt) const;
    /// `shownCosts` is the price the player saw; the charge never exceeds it, though the price grows meanwhile.
    void Run(int buildingUid, std::optional<CurrencyData> shownCosts = std::nullopt);
};

}  // namespace Vornhollow
