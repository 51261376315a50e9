/*
 * Shows and flips the paused state of one building, read from its record on each call and not kept
 * in the button. Setup binds the building and draws the face. A click runs the pause command but
 * does not redraw here, so the face changes only when UpdateState is called.
 */
#include "Vornhollow/Scripts/view/popups/city/PauseButton.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/PopupToastData.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PauseButton);

void PauseButton::Setup(int pBuildingUid) {
    buildingUid = pBuildingUid;
    UpdateState();
}

void PauseButton::UpdateState() {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    // A building without a record is drawn as running, so one of the two faces is still shown.
    const bool paused = record && record->paused;
    widget::Show(iconPlay, paused);
    widget::Show(bgNormal, paused);
    widget::Show(iconPause, !paused);
    widget::Show(bgPaused, !paused);
}

void PauseButton::OnButtonClick() {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    if (!record) return;
    // Pausing is accepted at once; only resuming has to pass the resource check below.
    if (!record->paused) {
        SoundProxy::instance().PlayButton();
        return PauseBuildingCmd().Run(buildingUid, true, false);
    }
    const auto usage = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(buildingUid);
    const auto short_ = ResourceProxy::instance().HasNotEnoughAvailableForTick(usage);
    if (!short_.empty()) {
        ShakeUtil::Shake(&gameObject());
        SoundProxy::instance().PlayOnce(SoundProxy::SND_ERROR);
        // Several resources can be short, but the toast names the first one. With two short, the
        // second is named once the first is no longer in the list.
        ScreenProxy::instance().ShowPopupToast(PopupToastData::TYPE_RES, static_cast<int>(short_.front()));
        return;
    }
    SoundProxy::instance().PlayButton();
    PauseBuildingCmd().Run(buildingUid, false, false);
}

}  // namespace Vornhollow
