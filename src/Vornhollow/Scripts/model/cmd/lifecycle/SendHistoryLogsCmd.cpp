/*
 * Joins LogProxy's popup history with commas, logs it under the given kind and empties the list,
 * so the next line names just the popups opened since then.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/SendHistoryLogsCmd.h"

#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"

namespace Vornhollow {

void SendHistoryLogsCmd::Send(const std::string& kind) {
    auto& history = LogProxy::instance().openPopupHistory;
    std::string names;
    for (std::size_t i = 0; i < history.size(); ++i) names += (i > 0 ? "," : "") + history[i];
    ServerLogCmd().Run("popuphistory", kind, names);
    history.clear();
}

}  // namespace Vornhollow
