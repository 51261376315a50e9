/*
 * Fills a utility row with name, usage and icon, all chosen by the row's own rtype, and opens that
 * utility's popup on a click.
 */
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewConsumptionEntry.h"

#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectBuildingCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopup.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingOverviewConsumptionEntry);

void BuildingOverviewConsumptionEntry::Setup(int pBuildingUid, float valPerTick) {
    buildingUid = pBuildingUid;
    // The translation key is built from the enumerator's name, so renaming a ResourceType value
    // also changes the key looked up here.
    widget::Show(title, PresentationUtil::Trans("Enums/" + std::string(mw::EnumName(rtype))));
    // The number is printed unscaled with a per-second suffix.
    widget::Show(usageValue, PresentationUtil::FormatNumber(valPerTick) + "/" + PresentationUtil::SecAppend);
    if (auto* icon = resourcesIcon.TryGet()) icon->texture = PresentationUtil::GetResourceSprite(rtype);
}

void BuildingOverviewConsumptionEntry::OnRowButtonClick() {
    SoundProxy::instance().PlayButton();
    auto* popup = ResourcesPopup::instance.TryGet();
    // The uid is captured by value, so the callback does not depend on this row still existing or
    // still showing the same building.
    if (!popup) return;
    // Closing the utility's popup brings the building's own popup back.
    popup->Show(rtype, [uid = buildingUid] { SelectBuildingCmd().Run(uid); });
}

}  // namespace Vornhollow
