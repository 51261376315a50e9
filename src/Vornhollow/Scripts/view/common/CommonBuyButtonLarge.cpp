/*
 * Fills in a price with its currency icon, or puts the maximum texts in place of title and price.
 */
#include "Vornhollow/Scripts/view/common/CommonBuyButtonLarge.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonBuyButtonLarge);

void CommonBuyButtonLarge::Setup(const CurrencyData& cd) {
    // Each icon has its own test, so a type that is neither SOFT nor HARD hides both.
    widget::Show(sc, cd.type == Currency::SOFT);
    widget::Show(hc, cd.type == Currency::HARD);
    widget::Show(value, PresentationUtil::FormatNumber(cd.value));
}

void CommonBuyButtonLarge::SetTitleByKey(const std::string& titleKey) { SetTitle(PresentationUtil::Trans(titleKey)); }

// Overwrites the title, which Setup does not restore; a button used again needs SetTitle or
// SetTitleByKey as well.
void CommonBuyButtonLarge::SetMaxReached() {
    SetTitle(PresentationUtil::Trans("max_reached"));
    widget::Show(value, "Max.");
}

}  // namespace Vornhollow
