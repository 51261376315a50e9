/*
 * Shows one of three coloured bars, sized by the clamped share, while the number beside it comes
 * from a separate value.
 */
#include "Vornhollow/Scripts/view/common/TitledProgressBar.h"

#include <algorithm>

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(TitledProgressBar);

void TitledProgressBar::Start() {
    widget::Show(upIcon, false);
    widget::Show(downIcon, false);
}

void TitledProgressBar::Setup(float percent, float valueInText) {
    mw::Log::Debug("TitledProgressBar Setup percent {}", mw::FloatText(percent));
    const float p = std::clamp(percent, 0.0f, 1.0f);
    widget::Show(centerNumber, PresentationUtil::FormatNumber(valueInText));
    // The bounds belong to the lower colour: 0.5 is yellow and 0.3 is red. This must stay a
    // reference, since the loop below finds the chosen bar by its address.
    const auto& chosen = p > 0.5f ? imgProgressGreen : p > 0.3f ? imgProgressYellow : imgProgressRed;
    for (const auto* bar : {&imgProgressGreen, &imgProgressYellow, &imgProgressRed}) widget::Show(*bar, bar == &chosen);
    if (auto* bar = chosen.TryGet()) SetWidth(*bar, p);
}

void TitledProgressBar::SetWidth(mw::GameObject& obj, float percent) {
    // The width runs from 50 at 0 to 170 at 1; a half gives 110.
    if (auto* rect = obj.GetComponent<mw::RectTransform>()) rect->sizeDelta.x = 50 + 120 * percent;
}

}  // namespace Vornhollow
