/*
 * Draws a time as a bar measured against the last idle-time tier, with a second bar for the tier
 * after the current one. Both public updates feed UpdateValues, which skips unchanged input and
 * sizes the bars through SetProgressBar. Sizing waits for the end of the first frame, because it
 * depends on the background's width. The next bar blinks while the component is enabled.
 */
#include "Vornhollow/Scripts/view/common/IdleTimeProgressBar.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(IdleTimeProgressBar);

namespace {

constexpr float kBarInset = 20;
constexpr float kBlinkSeconds = 1;

}  // namespace

void IdleTimeProgressBar::UpdateIdleTime() {
    const auto& player = PlayerProxy::instance();
    UpdateValues(player.GetCurrentIdleCashTimeIndex(), player.GetMaxIdleSec());
}

void IdleTimeProgressBar::UpdateDoubleCashBooster() {
    const auto& boosters = CashBoosterProxy::instance();
    UpdateValues(boosters.GetVideoCashBoosterTimeIndex(), boosters.GetVideoCashBoosterSecLeft());
}

void IdleTimeProgressBar::UpdateValues(int currentTimeIndex, int secLeft) {
    // Both sources share these remembered values. They start at -1, so a first call with real
    // values gets through.
    if (currentTimeIndex == curIndex && secLeft == curSec) return;
    curIndex = currentTimeIndex;
    curSec = secLeft;
    widget::Show(timeText, PresentationUtil::GetTime(secLeft));

    const auto& tiers = BalanceGlobals::MAX_IDLE_TIME;
    const int lastIndex = static_cast<int>(tiers.size()) - 1;
    const float last = static_cast<float>(tiers.back());
    // The clamp keeps the index inside the table. With four tiers, index -1 picks tier 0, while
    // index 3 stays at 3 and gives a full next bar.
    const float next =
        static_cast<float>(tiers[static_cast<std::size_t>(std::clamp(currentTimeIndex + 1, 0, lastIndex))]);
    SetProgressBar(progressBarCurrent, static_cast<float>(secLeft) / last);
    const bool gem = BalanceGlobals::GIVE_GEM_FOR_LAST_VID && currentTimeIndex == lastIndex;
    widget::Show(gemIcon, gem);
    widget::Show(gemText, gem);
    widget::Show(progressBarNext, true);
    SetProgressBar(progressBarNext, next / last);
}

void IdleTimeProgressBar::SetProgressBar(const mw::Ref<mw::GameObject>& bar, float percent) {
    // The bar's size follows from the background's, which only the first layout knows.
    if (!frameWaited) {
        // Until that frame has passed, each call starts its own routine, so the current and the
        // next bar are both sized later.
        StartRoutine(AdjustAfterFrame(bar, percent));
        return;
    }
    if (auto* alive = bar.TryGet()) AdjustBarSizes(*alive, percent);
}

// The reference is taken by value because the routine outlives the call that started it, and it is
// checked again after the wait since the bar may be gone by then.
mw::Routine IdleTimeProgressBar::AdjustAfterFrame(mw::Ref<mw::GameObject> bar, float percent) {
    co_await mw::EndOfFrame();
    frameWaited = true;
    if (auto* alive = bar.TryGet()) AdjustBarSizes(*alive, percent);
}

void IdleTimeProgressBar::AdjustBarSizes(mw::GameObject& bar, float percent) {
    auto* rect = bar.GetComponent<mw::RectTransform>();
    if (!rect) return;
    const float width = GetWidth() - kBarInset;
    // The unfilled part becomes the distance from the right. A background 420 wide leaves 400
    // inside the insets; at 0.25, 300 stays empty and the right offset becomes -(10 + 300) = -310.
    // Clamping lets a time beyond the last tier simply fill the bar.
    const float right = width - width * std::clamp(percent, 0.0f, 1.0f);
    rect->SetOffsetMax(mw::Vec2(-(kBarInset / 2 + right), rect->offsetMax().y));
}

float IdleTimeProgressBar::GetWidth() const {
    const auto* background = progressBarBG.TryGet();
    const auto* rect = background ? background->GetComponent<mw::RectTransform>() : nullptr;
    if (!rect) return 0;
    return rect->rect().max.x - rect->rect().min.x;
}

void IdleTimeProgressBar::StartBlinking() {
    // A second call must not stack another endless sequence on the same graphic. When no graphic
    // is found the flag stays false, so a later call can try again.
    if (isBlinking) return;
    auto* bar = progressBarNext.TryGet();
    auto* graphic = bar ? bar->GetComponent<mw::Graphic>() : nullptr;
    if (!graphic) return;
    isBlinking = true;
    const auto ref = mw::Ref<mw::Graphic>(graphic);
    const auto get = [ref] { return ref->color.a; };
    const auto set = [ref](const float& alpha) { ref->color.a = alpha; };
    auto& blink = mw::Tweens::Sequence();
    blink.Append(mw::Tweens::Fade(ref, get, set, 1, kBlinkSeconds))
        .Append(mw::Tweens::Fade(ref, get, set, 0, kBlinkSeconds));
    blink.SetLoops(mw::Tween::kEndless);
    // This target is what lets OnDisable find and kill the sequence, which would otherwise loop
    // without end.
    blink.SetTarget(mw::Ref<mw::Object>(this));
}

void IdleTimeProgressBar::OnDisable() {
    // Cleared so that the next OnEnable starts the blinking anew.
    isBlinking = false;
    mw::Tweens::Kill(*this);
}

}  // namespace Vornhollow
