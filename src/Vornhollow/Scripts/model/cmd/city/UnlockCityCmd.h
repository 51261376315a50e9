#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"

namespace Vornhollow {

/// Opens a locked city, for gems or because the city before it is finished. It never switches city.
class UnlockCityCmd {
public:
    /// Why the city cannot be bought: too little of its price's currency.
    std::optional<Refusal> CheckByCurrency(int cityIndex) const;
    void RunByCurrency(int cityIndex);
    /// Why the city cannot be unlocked by progress: the city before it is not finished.
    std::optional<Refusal> CheckByProgress(int cityIndex) const;
    void RunByProgress(int cityIndex);
};

}  // namespace Vornhollow
