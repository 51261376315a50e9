/*
 * Fills one row's title and value and keeps the value's right edge clear of the optional icon.
 * Setup hides the icon and resets that edge, so a picture has to be set after it.
 */
#include "Vornhollow/Scripts/view/common/RequestBuildingRow.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(RequestBuildingRow);

void RequestBuildingRow::Setup(const std::string& titleKey, const std::string& value) {
    widget::Show(textTitle, PresentationUtil::Trans(titleKey));
    widget::Show(textValue, value);
    if (auto* icon = optionalIcon.TryGet()) icon->gameObject().SetActive(false);
    SetValueRight(kValueRight);
}

void RequestBuildingRow::SetOptionalIconCoin(std::shared_ptr<mw::UiTexture> picture) {
    auto* icon = optionalIcon.TryGet();
    if (!icon) return;
    const bool shown = picture != nullptr;
    icon->texture = std::move(picture);
    icon->gameObject().SetActive(shown);
    SetValueRight(shown ? kValueRightWithIcon : kValueRight);
}

void RequestBuildingRow::SetValueRight(float right) {
    auto* label = textValue.TryGet();
    auto* rect = label ? label->GetComponent<mw::RectTransform>() : nullptr;
    // Only the right offset changes; the top one is written back as it was. Going from -20 to -75
    // frees 55 units for the icon.
    if (rect) rect->SetOffsetMax({right, rect->offsetMax().y});
}

}  // namespace Vornhollow
