#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"

#include <algorithm>

namespace Vornhollow {

int BalanceGlobals::GetMaxIdleTimeByIndex(int index) {
    const int last = static_cast<int>(MAX_IDLE_TIME.size()) - 1;
    return MAX_IDLE_TIME[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace Vornhollow
