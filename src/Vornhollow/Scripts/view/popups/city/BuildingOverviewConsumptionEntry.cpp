#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewConsumptionEntry.h"

#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuildingOverviewConsumptionEntry);

void BuildingOverviewConsumptionEntry::Setup(int pBuildingUid, float valPerTick) {
    buildingUid = pBuildingUid;
    widget::Show(title, PresentationUtil::Trans("Enums/" + std::string(mw::EnumName(rtype))));
    widget::Show(usageValue, PresentationUtil::FormatNumber(valPerTick) + "/" + PresentationUtil::SecAppend);
    if (auto* icon = resourcesIcon.TryGet()) icon->texture = PresentationUtil::GetResourceSprite(rtype);
}

void BuildingOverviewConsumptionEntry::OnRowButtonClick() {
    SoundProxy::instance().PlayButton();
    // TODO(ResourcesPopup): ResourcesPopup::instance->Show(rtype, close action); the close action runs
    //   SelectBuildingCmd().Run(buildingUid), so the building's popup opens again.
}

}  // namespace Vornhollow
