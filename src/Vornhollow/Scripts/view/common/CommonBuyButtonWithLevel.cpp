/*
 * Switches the button between a face with a price and a maximum face, and updates the level text
 * apart from both. SetPrice and SetMaxReached set the same objects to opposite values, so either
 * may follow the other.
 */
#include "Vornhollow/Scripts/view/common/CommonBuyButtonWithLevel.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonBuyButtonWithLevel);

void CommonBuyButtonWithLevel::SetTopLevelText(const std::string& text, bool animate) {
    auto* label = topLevelText.TryGet();
    if (!label) return;
    // Compared before the new text is written; afterwards the two would be equal and the level
    // would not animate.
    const bool changed = label->text() != text;
    widget::Show(topLevelText, text);
    if (animate && changed) AnimateUtil::AnimateObjIncrease(label->gameObject());
}

void CommonBuyButtonWithLevel::SetPrice(float val) {
    // Cleared here so that a button at its maximum can take a price again.
    MaxReached = false;
    widget::Show(activeImg, true);
    widget::Show(arrowUp, true);
    widget::Show(inactiveImg, false);
    widget::Show(priceText, PresentationUtil::FormatNumber(val));
}

void CommonBuyButtonWithLevel::SetMaxReached() {
    MaxReached = true;
    widget::Show(activeImg, false);
    widget::Show(arrowUp, false);
    widget::Show(inactiveImg, true);
    widget::Show(priceText, "--");
}

}  // namespace Vornhollow
