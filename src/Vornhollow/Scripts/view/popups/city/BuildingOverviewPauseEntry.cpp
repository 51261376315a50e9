/*
 * Draws the row for one building from the paused flag it is given and turns its two presses into
 * PauseBuildingCmd runs. A press changes neither isPaused nor the widgets here, so the row keeps
 * its look until Setup is called again.
 */
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseEntry.h"

#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingOverviewPauseEntry);

void BuildingOverviewPauseEntry::Setup(int pBuildingUid, bool pIsPaused) {
    buildingUid = pBuildingUid;
    isPaused = pIsPaused;
    widget::Show(title, PresentationUtil::Trans(isPaused ? "resume" : "pause"));
    widget::Show(pauseState, isPaused);
    widget::Show(continueState, !isPaused);
}

void BuildingOverviewPauseEntry::OnPauseButton() {
    SoundProxy::instance().PlayButton();
    // The second argument is the paused flag asked for: false here, true in OnContinueButton.
    PauseBuildingCmd().Run(buildingUid, false, false);
}

void BuildingOverviewPauseEntry::OnContinueButton() {
    SoundProxy::instance().PlayButton();
    PauseBuildingCmd().Run(buildingUid, true, false);
}

}  // namespace Vornhollow
