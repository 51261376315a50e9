/*
 * Looks up idle-time tiers and swaps in remotely received gem-price limits.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Records.h"

namespace Vornhollow {

int BalanceGlobals::GetMaxIdleTimeByIndex(int index) {
    const int last = static_cast<int>(MAX_IDLE_TIME.size()) - 1;
    return MAX_IDLE_TIME[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

bool BalanceGlobals::ReplaceHcCostsBalance(std::string_view json) {
    // Read into a separate record, so a failed read cannot leave the live limits half changed;
    // they are assigned only after the whole read succeeded.
    HcCostsBalancing received;
    if (!mw::FromJson(json, received, "hcCostsBalancing")) {
        mw::Log::Error("BalanceGlobals hcCostsBalancing could not be read: {}", json);
        return false;
    }
    HcCostsBalance = received;
    return true;
}

}  // namespace Vornhollow
