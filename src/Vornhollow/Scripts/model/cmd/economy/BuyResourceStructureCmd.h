#pragma once

#include "Vornhollow/Scripts/model/vo/Currency.h"

namespace Vornhollow {

/// Buys a supply structure of electricity, water or garbage, in cash or gems; it starts producing at once.
class BuyResourceStructureCmd {
public:
    void Run(int elementUid, Currency currency);
};

}  // namespace Vornhollow
