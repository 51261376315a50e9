#pragma once

#include "Vornhollow/Scripts/model/vo/SatisfactionReason.h"

namespace Vornhollow {

/// Finds what keeps the city's mood down, or what to build next: the worst city service when one outweighs the
/// coverage, else the kind of building or street element the open districts lack most.
class SatisfactionUtil {
public:
    static SatisfactionReason GetReasonForBadSatisfaction();
    static SatisfactionReason GetGrowthReason();
};

}  // namespace Vornhollow
