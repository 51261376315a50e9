/*
 * Fills a row from ready texts or from numbers and keeps the value and change strings for the
 * getters. Both Setup overloads begin with ResetPos, which drops the icon, so SetOptionalIcon has
 * to come after Setup.
 */
#include "Vornhollow/Scripts/view/common/CommonDataRow.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonDataRow);

void CommonDataRow::Setup(const std::string& titleKey, const std::string& value, const std::string& changedValue) {
    ResetPos();
    // A title without a translation is shown as it is.
    widget::Show(textTitle, PresentationUtil::HasTrans(titleKey) ? PresentationUtil::Trans(titleKey) : titleKey);
    widget::Show(textValue, value);
    widget::Show(textChangeValue, changedValue);
    _value = value;
    _changeValue = changedValue;
}

void CommonDataRow::Setup(const std::string& titleKey, int value, int changeValue, const std::string& valuePrefix) {
    ResetPos();
    widget::Show(textTitle, PresentationUtil::Trans(titleKey));
    // Stored without prefix or plus sign: 120, 15 and prefix "x" show "x120" and "+x15", while the
    // fields hold "120" and "15".
    _value = std::to_string(value);
    _changeValue = std::to_string(changeValue);
    widget::Show(textValue, valuePrefix + _value);
    widget::Show(textChangeValue, "+" + valuePrefix + _changeValue);
}

// Changes the label only; shownChange still returns the change from the last Setup.
void CommonDataRow::SetMaxReached() { widget::Show(textChangeValue, PresentationUtil::Trans("max_reached")); }

void CommonDataRow::ResetPos() {
    if (auto* icon = optionalIcon.TryGet()) icon->gameObject().SetActive(false);
    widget::SetLeft(textTitle, kTitleLeft);
}

void CommonDataRow::SetOptionalIcon(std::shared_ptr<mw::UiTexture> picture) {
    auto* icon = optionalIcon.TryGet();
    // A null picture takes the icon away again and moves the title back.
    if (!picture || !icon) return ResetPos();
    icon->texture = std::move(picture);
    icon->gameObject().SetActive(true);
    widget::SetLeft(textTitle, kTitleLeftWithIcon);
}

}  // namespace Vornhollow
