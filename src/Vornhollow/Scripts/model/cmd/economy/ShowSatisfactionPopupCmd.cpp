/*
 * Builds the mood alert around one SatisfactionReason and uses it twice: Description turns it into
 * text, and LeadToTheFix turns it into navigation when the button is pressed. The reason is
 * fetched once per Run, so text and button agree even if the city changes while the alert is open.
 */
#include "Vornhollow/Scripts/model/cmd/economy/ShowSatisfactionPopupCmd.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSubNavCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/ShowChfBuildingPopupCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "Vornhollow/Scripts/model/vo/MapElementTypeUtils.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/SatisfactionUtil.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/core/Rounding.h"

namespace Vornhollow {
namespace {

const char* ServiceTextKey(CHFType type) {
    switch (type) {
        case CHFType::CRIME: return "crimerate_in_city";
        case CHFType::HEALTH: return "healthaccidents_in_city";
        default: return "fireaccidents_in_city";
    }
}

// The alert has closed when this runs.
void LeadToTheFix(const SatisfactionReason& reason) {
    // In the tutorial the button leads nowhere; the alert just closes.
    if (QuestProxy::instance().IsInTutorial()) return;
    if (reason.isCHF()) {
        ShowChfBuildingPopupCmd().Run(reason.chfType);
        return;
    }
    auto& screen = ScreenProxy::instance();
    if (reason.isBuilding) {
        // The main entry is switched before the sub entry is chosen: 0 for buildings here, 1 for
        // street elements below. An entry already showing is not shown again.
        if (screen.CurrentMainNavIndex != 0) screen.ShowMainNavElement(0);
        SelectSubNavCmd().Run(BuildingOperationUtil::GetOperationByName(reason.streetOrBuildingMissing));
        return;
    }
    if (reason.isStreetElement) {
        if (screen.CurrentMainNavIndex != 1) screen.ShowMainNavElement(1);
        SelectSubNavCmd().Run(MapElementTypeUtils::GetMTypeByName(reason.streetOrBuildingMissing));
    }
}

}  // namespace

std::string ShowSatisfactionPopupCmd::Description(const SatisfactionReason& reason, int level) {
    // The level becomes the end of the text key: a missing building at level 2 uses
    // mood_build_desc_2, with the building's translated name as its argument.
    const std::string suffix = std::to_string(level);
    if (reason.isBuilding || reason.isStreetElement)
        return PresentationUtil::Trans("mood_build_desc_" + suffix,
                                       PresentationUtil::Trans("Enums/" + reason.streetOrBuildingMissing));
    if (reason.isCHF())
        return PresentationUtil::Trans("mood_chf_desc_" + suffix,
                                       PresentationUtil::Trans(ServiceTextKey(reason.chfType)));
    return "unknown error";
}

void ShowSatisfactionPopupCmd::Run() {
    auto& player = PlayerProxy::instance();
    moodReason = SatisfactionUtil::GetReasonForBadSatisfaction();
    const int level = player.currentSatisfactionLevel;
    // Cut, not rounded: 0.999 shows as 99, so 100 appears only for a full score.
    const int percent = mw::TruncToInt(player.satisfactionData.OverallSatisfaction() * 100);
    if (!CommonAlertPopup::instance) return;
    // The button captures this local copy by value. The command may be gone when the button is
    // pressed, so the callback must not reach for the member.
    const SatisfactionReason reason = moodReason;
    CommonAlertPopup::instance->Show(Description(reason, level))
        .SetTitle(PresentationUtil::Trans("satisfaction_n", percent))
        .ShowMoodImage(true, level)
        .ShowOkButton([reason](CommonAlertButton&) { LeadToTheFix(reason); }, true);
}

}  // namespace Vornhollow
