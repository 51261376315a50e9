/*
 * Shows a number and picks one arrow of each pair by its sign.
 */
#include "Vornhollow/Scripts/view/common/ArrowUpAndDown.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ArrowUpAndDown);

void ArrowUpAndDown::SetValue(int val) {
    widget::Show(valueText, PresentationUtil::FormatNumber(val));
    // 5 shows greenUp and greyDown, -5 shows redDown and greyUp, 0 both grey ones.
    widget::Show(greenUp, val > 0);
    widget::Show(greyUp, val <= 0);
    widget::Show(redDown, val < 0);
    widget::Show(greyDown, val >= 0);
}

}  // namespace Vornhollow
