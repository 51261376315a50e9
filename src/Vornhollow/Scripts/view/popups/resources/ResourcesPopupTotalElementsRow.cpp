/*
 * Shows a built count against its maximum as text and as a bar, and remembers the last count to
 * tell when it has risen.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupTotalElementsRow.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourcesPopupTotalElementsRow);

void ResourcesPopupTotalElementsRow::SetTitle(const std::string& t) { widget::Show(title, t); }

void ResourcesPopupTotalElementsRow::SetValues(ResourceType resourceType, int total, int max, bool animate) {
    if (auto* image = icon.TryGet()) image->texture = PresentationUtil::GetResourceSprite(resourceType);
    widget::Show(value, std::to_string(total) + "/" + std::to_string(max));
    // With no structure in the open districts the bar stays empty.
    const float share = max > 0 ? static_cast<float>(total) / static_cast<float>(max) : 0;
    // The bar is sized by its inset from the right: 3 of 12 is a share of 0.25, so the inset is
    // 500 - 125 = 375 and a full count gives 0.
    if (auto* rect = bar.TryGet()) RectTransformHelper::SetRight(*rect, kBarWidth - share * kBarWidth);
    // Only a rise pops, never a fall or an equal count. The count before the first call is 0, so a
    // first animated call with a positive total pops.
    if (auto* label = value.TryGet(); label && animate && total > prevTotalValue)
        AnimateUtil::AnimateObjIncrease(label->gameObject());
    // Stored even when nothing animates, so a silent call sets the baseline for the next animated
    // one.
    prevTotalValue = total;
}

}  // namespace Vornhollow
