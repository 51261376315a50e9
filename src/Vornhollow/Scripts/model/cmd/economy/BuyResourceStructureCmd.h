#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"
#include "Vornhollow/Scripts/model/vo/Currency.h"

namespace Vornhollow {

/// Buys a supply structure of electricity, water or garbage, in cash or gems; it starts producing at once.
class BuyResourceStructureCmd {
public:
    /// Why the structure cannot be bought: unknown, not a supply structure, bought already, no residents in the city
    /// yet, or too little of `currency`.
    std::optional<Refusal> Check(int elementUid, Currency currency) const;
    void Run(int elementUid, Currency currency);
};

}  // namespace Vornhollow
