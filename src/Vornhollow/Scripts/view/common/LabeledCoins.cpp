/*
 * Shortens the coin amount through MathUtil and writes it to the label; whole-number amounts
 * arrive here as floats too.
 */
#include "Vornhollow/Scripts/view/common/LabeledCoins.h"

#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(LabeledCoins);

void LabeledCoins::SetCoins(float coins) { widget::Show(coinsText, MathUtil::Abbriviate(coins)); }

}  // namespace Vornhollow
