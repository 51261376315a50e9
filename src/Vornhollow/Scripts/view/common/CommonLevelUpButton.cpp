/*
 * Shows a cost and picks one of two backgrounds by whether the player can pay it.
 */
#include "Vornhollow/Scripts/view/common/CommonLevelUpButton.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonLevelUpButton);

void CommonLevelUpButton::Setup(float scCosts) {
    widget::Show(cashText, PresentationUtil::FormatNumber(scCosts));
    // Asked once per call, so a changed balance shows only after Setup runs again.
    const bool affordable = PlayerProxy::instance().CanAffordSc(scCosts);
    widget::Show(bgEnable, affordable);
    widget::Show(bgDisable, !affordable);
}

}  // namespace Vornhollow
