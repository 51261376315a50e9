/*
 * Runs a label's number from a start to a target with a tween on a float. Each tween update goes
 * through OnCounterUpdate, which cuts the float to a whole number and touches label and sound only
 * when that number changed.
 */
#include "Vornhollow/Scripts/utils/common/CounterUtil.h"

#include <algorithm>
#include <string>

#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

std::shared_ptr<CounterUtil> CounterUtil::AddAnimatedCounter(mw::Label& label, int startValue, int targetValue) {
    // The counter must be owned by a shared_ptr before SetCounterTarget runs, since that calls
    // shared_from_this.
    auto counter = std::make_shared<CounterUtil>();
    counter->txt = mw::Ref<mw::Label>(&label);
    counter->SetCounterTarget(startValue, targetValue);
    return counter;
}

void CounterUtil::SetCounterTarget(int startValue, int targetValue) {
    currentCounterValueF = static_cast<float>(startValue);
    currentCounterValueN = prevCounterValueN = startValue;
    // A tenth of a second per step, within limits: 0 to 5 takes 0.5 s, 0 to 200 takes 1 s, and a
    // count downwards gets the minimum of 0.1 s.
    const float duration = std::clamp(static_cast<float>(targetValue - startValue) / 10, 0.1f, 1.0f);
    OnCounterUpdate();
    // The tween holds the counter, so it lives while it counts.
    auto self = shared_from_this();
    mw::Tweens::Value<float>([self] { return self->currentCounterValueF; },
                             [self](const float& value) { self->currentCounterValueF = value; },
                             static_cast<float>(targetValue), duration, mw::Ref<mw::Object>(txt.TryGet()))
        .SetEase(mw::Ease::OutCirc)
        .OnUpdate([self] { self->OnCounterUpdate(); });
}

void CounterUtil::OnCounterUpdate() {
    const int n = static_cast<int>(currentCounterValueF);
    currentCounterValueN = n;
    // Several updates can fall on one whole number, for example 3.2 and 3.9; only the first of
    // them clicks.
    if (n == prevCounterValueN) return;
    prevCounterValueN = n;
    SoundProxy::instance().PlayOnce(SoundProxy::SND_UPGRADE_POP);
    if (auto* label = txt.TryGet()) label->SetText(std::to_string(n));
}

}  // namespace Vornhollow
