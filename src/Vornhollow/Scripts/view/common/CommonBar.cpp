/*
 * Offers two ways to format a float for the label; both end in SetText, which also takes a
 * finished text directly.
 */
#include "Vornhollow/Scripts/view/common/CommonBar.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonBar);

void CommonBar::SetValue(float val) { SetText(PresentationUtil::FormatNumber(val)); }

void CommonBar::SetCurrencyLong(float val) { SetText(PresentationUtil::CurrencyLong(val)); }

}  // namespace Vornhollow
