/*
 * Fills one line of a utility's popup: Setup writes the parts that stay fixed for a utility,
 * SetValue the number that changes. The whole-number overload formats its argument and hands it to
 * the text overload, so both share one test for a change.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupRow.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesBackground.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourcesPopupRow);

void ResourcesPopupRow::Setup(ResourceType rt, const std::string& title) {
    if (auto* backdrop = background.TryGet()) backdrop->SetColorByResource(rt);
    if (auto* image = icon.TryGet()) image->texture = PresentationUtil::GetResourceSprite(rt);
    widget::Show(titleText, title);
}

void ResourcesPopupRow::SetValue(const std::string& val, bool animate) {
    auto* label = valueText.TryGet();
    if (!label) return;
    // Compared before Show overwrites the old text. The test is on the displayed text, so a change
    // that formatting hides does not pop.
    const bool changed = label->text() != val;
    widget::Show(valueText, val);
    if (animate && changed) AnimateUtil::AnimateObjIncrease(label->gameObject());
}

void ResourcesPopupRow::SetValue(int val, bool animate) { SetValue(PresentationUtil::FormatNumber(val), animate); }

}  // namespace Vornhollow
