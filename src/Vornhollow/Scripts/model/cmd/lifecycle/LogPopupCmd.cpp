#include "Vornhollow/Scripts/model/cmd/lifecycle/LogPopupCmd.h"

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"

namespace Vornhollow {

void LogPopupCmd::Run(const std::string& popupName, bool open) {
    if (popupName.empty()) return;
    auto& history = LogProxy::instance().openPopupHistory;
    if (open) {
        if (history.size() >= MAX_HISTORY) history.erase(history.begin());
        history.push_back(popupName);
    }
    if (DistrictProxy::instance().DistrictLevel() > MAX_DISTRICT_LEVEL) return;
    if (open) {
        // TODO(ScreenProxy): ScreenProxy::LogOpenPopupTimestamp = TimeUtil::CurrentMs()
        return ServerLogCmd().Run("open_popup", popupName);
    }
    // TODO(ScreenProxy): when ScreenProxy::LogOpenPopupTimestamp is not -1, log "close_popup" with the name and
    // TimeUtil::CurrentMs() minus the stamp, and set the stamp back to -1
}

}  // namespace Vornhollow
