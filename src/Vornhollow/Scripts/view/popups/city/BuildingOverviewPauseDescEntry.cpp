/*
 * Picks one utility out of what the building uses, shows its icon beside the warning text and
 * keeps the pick, so that a press opens the resources popup on the utility the icon shows. Setup
 * has to run first: until then the pick is UNDEFINED.
 */
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseDescEntry.h"

#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingOverviewPauseDescEntry);

void BuildingOverviewPauseDescEntry::Setup(int buildingUid) {
    widget::Show(pauseDescText, PresentationUtil::Trans("Alert/building_resources_warning"));
    usingRes = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(buildingUid);
    warnAboutRt = WarnedUtility(usingRes);
    if (auto* image = icon.TryGet()) image->texture = PresentationUtil::GetResourceIconSprite(warnAboutRt);
}

ResourceType BuildingOverviewPauseDescEntry::WarnedUtility(const BuildingResources& usage) {
    const auto& resources = ResourceProxy::instance();
    for (ResourceType rt : ResourceTypeUtil::AllResources) {
        // Both conditions must hold. If the second and the fourth utility are falling and the
        // building uses only the fourth, the second is passed over and the fourth returned.
        if (resources.GetTendencies(rt) < 0 && usage.HasValue(rt)) return rt;
    }
    return usage.dominantRT;
}

void BuildingOverviewPauseDescEntry::OnPressButton() {
    SoundProxy::instance().PlayButton();
    // With no living popup instance the press gives only its sound.
    if (auto* popup = ResourcesPopup::instance.TryGet()) popup->Show(warnAboutRt, {});
}

}  // namespace Vornhollow
