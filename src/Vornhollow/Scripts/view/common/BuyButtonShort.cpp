/*
 * Fills in the price and switches the icons by currency type.
 */
#include "Vornhollow/Scripts/view/common/BuyButtonShort.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BuyButtonShort);

void BuyButtonShort::Setup(const CurrencyData& cd) {
    // IDLE leaves both icons as they were, but the value below is still written.
    if (cd.type != Currency::IDLE) {
        widget::Show(sc, cd.type == Currency::SOFT);
        widget::Show(hc, cd.type == Currency::HARD);
    }
    widget::Show(
        value, cd.value > 1000000 ? PresentationUtil::FormatNumber(cd.value) : PresentationUtil::Abbriviate(cd.value));
}

}  // namespace Vornhollow
