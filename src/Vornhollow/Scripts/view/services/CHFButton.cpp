/*
 * Shows one service of the side bar and opens its department. Setup fixes the service and its
 * picture, and UpdateValues switches between character and question mark according to whether
 * CHFProxy has data for it. OnPressButton goes by the question mark on screen rather than by the
 * data, so a press follows the last UpdateValues.
 */
#include "Vornhollow/Scripts/view/services/CHFButton.h"

#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveCarCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveHeliCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/ShowChfBuildingPopupCmd.h"
#include "Vornhollow/Scripts/model/vo/CHFData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CHFButton);

void CHFButton::Setup(CHFType type) {
    chfType = type;
    widget::Show(icon, PresentationUtil::GetCHFIconSprite(type));
}

void CHFButton::UpdateValues() {
    const CHFData* data = CHFProxy::instance().GetCHFDataByType(chfType);
    if (auto* shown = icon.TryGet()) shown->gameObject().SetActive(data != nullptr);
    widget::Show(question, data == nullptr);
    // The badge needs data as well as incidents, so it never appears beside the question mark.
    widget::Show(badge, data && data->HasOccurrencies());
}

void CHFButton::OnPressButton() {
    if (const auto* mark = question.TryGet(); mark && mark->activeSelf()) return ShakeUtil::Shake(&gameObject());
    // The player gets out of a car or helicopter before the popup opens.
    if (CarProxy::instance().IsInCar()) LeaveCarCmd().Run();
    if (HeliProxy::instance().IsInHeli()) LeaveHeliCmd().Run();
    ShowChfBuildingPopupCmd().Run(chfType);
}

}  // namespace Vornhollow
