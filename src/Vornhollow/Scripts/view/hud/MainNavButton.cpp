/*
 * Reports a press to ScreenProxy by mainNavIndex and changes nothing about its own look. The
 * highlight and the lock follow from SetSelected and SetDisabled, which other code calls.
 */
#include "Vornhollow/Scripts/view/hud/MainNavButton.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(MainNavButton);

void MainNavButton::OnClick() {
    if (disabledState) return ShakeUtil::Shake(this);
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BUTTON_CLICK);
    ScreenProxy::instance().ShowMainNavElement(mainNavIndex);
}

void MainNavButton::SetSelected(bool selected) {
    isSelected = selected;
    widget::Show(selectedImg, selected);
}

void MainNavButton::SetDisabled(bool disabled) {
    // A new button starts enabled, so SetDisabled(false) on it returns here and leaves the
    // authored visibility of both images as it is.
    if (disabled == disabledState) return;
    disabledState = disabled;
    widget::Show(content, !disabled);
    widget::Show(lockedImg, disabled);
}

}  // namespace Vornhollow
