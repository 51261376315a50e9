/*
 * An opened popup's name enters LogProxy's shared history at any district level, but the server
 * lines stop above MAX_DISTRICT_LEVEL. An open stamps the single timestamp in ScreenProxy, and the
 * next close turns it into a duration in milliseconds.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/LogPopupCmd.h"

#include <cstdint>
#include <string>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"

namespace Vornhollow {

void LogPopupCmd::Run(const std::string& popupName, bool open) {
    if (popupName.empty()) return;
    auto& history = LogProxy::instance().openPopupHistory;
    if (open) {
        // Dropping the oldest name before the push keeps the list at MAX_HISTORY at most.
        if (history.size() >= MAX_HISTORY) history.erase(history.begin());
        history.push_back(popupName);
    }
    if (DistrictProxy::instance().DistrictLevel() > MAX_DISTRICT_LEVEL) return;
    if (open) {
        ScreenProxy::instance().LogOpenPopupTimestamp = TimeUtil::CurrentMs();
        return ServerLogCmd().Run("open_popup", popupName);
    }
    auto& screen = ScreenProxy::instance();
    // -1 marks that no open is being timed, so a second close in a row logs nothing.
    if (screen.LogOpenPopupTimestamp == -1) return;
    const std::int64_t elapsed = TimeUtil::CurrentMs() - screen.LogOpenPopupTimestamp;
    screen.LogOpenPopupTimestamp = -1;
    ServerLogCmd().Run("close_popup", popupName, std::to_string(elapsed));
}

}  // namespace Vornhollow
