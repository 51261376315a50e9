/*
 * Shows a time beside a lit or grey clock and fills a bar. The three public setters turn their
 * input into seconds and a fill from 0 to 1, and Show writes them to the widgets.
 */
#include "Vornhollow/Scripts/view/common/IdleTimeProgressBarSmall.h"

#include <algorithm>

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TimeRange.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(IdleTimeProgressBarSmall);

void IdleTimeProgressBarSmall::SetFixedTime(int seconds) { Show(false, seconds, 0); }

void IdleTimeProgressBarSmall::SetTimeLeft(const TimeRange& tr) {
    Show(true, tr.SecondsLeft(), static_cast<float>(tr.PercentCompleted()) / 100);
}

void IdleTimeProgressBarSmall::SetCountdown(int seconds, int fromSeconds) {
    // With 30 of 120 seconds left, 1 - 0.25 fills 0.75 of the bar. A start of zero or less counts
    // as fully passed, which avoids the division.
    const float passed = fromSeconds > 0 ? 1 - static_cast<float>(seconds) / static_cast<float>(fromSeconds) : 1;
    // An overrun countdown shows zero seconds and a full bar.
    Show(true, std::max(seconds, 0), std::clamp(passed, 0.0f, 1.0f));
}

void IdleTimeProgressBarSmall::Show(bool running, int seconds, float fill) {
    if (auto* on = clockActive.TryGet()) on->SetActive(running);
    if (auto* off = clockInactive.TryGet()) off->SetActive(!running);
    widget::Show(timeText, PresentationUtil::GetTime(seconds));
    if (auto* bar = progressBarCurrent.TryGet()) bar->fillAmount = fill;
}

}  // namespace Vornhollow
