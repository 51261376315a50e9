/*
 * Fills the Santa information popup with translated texts and the two reward amounts each time it
 * is shown.
 */
#include "Vornhollow/Scripts/view/popups/people/SantaInfoPopup.h"

#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SantaInfoPopup);

void SantaInfoPopup::Show() {
    DefaultPopup::Show();
    widget::Show(title, PresentationUtil::Trans("santa_info_title"));
    // Both amounts come from the QuestProxy constants that SantaPopup puts on its buttons, so the
    // two popups agree when a reward changes.
    widget::Show(gemValue, "+" + std::to_string(QuestProxy::HC_REWARD_SANTA) + " " + PresentationUtil::Trans("gem"));
    widget::Show(karmaValue,
                 "+" + std::to_string(QuestProxy::KARMA_REWARD_SANTA) + " " + PresentationUtil::Trans("karma"));
    widget::Show(desc, PresentationUtil::Trans("santa_info_desc"));
    widget::Show(subDesc, PresentationUtil::Trans("santa_info_subdesc"));
}

}  // namespace Vornhollow
