/*
 * Explains idle income and counts down the video cash booster. OnStarted collects the smileys from
 * the content, and Show refills them and the texts at each opening. The tick listener starts in
 * Show if booster time is left, and ends with the close button or with the tick that finds the
 * time used up. The maximum cash comes from IdleCashDescPopup, so both popups use one calculation.
 */
#include "Vornhollow/Scripts/view/popups/economy/IdleCashDescGemsPopup.h"

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonLarge.h"
#include "Vornhollow/Scripts/view/common/IdleCashSmiley.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/economy/IdleCashDescPopup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(IdleCashDescGemsPopup);

void IdleCashDescGemsPopup::OnStarted() {
    if (auto* shown = content.TryGet()) smileys = IdleCashSmiley::Collect(*shown);
}

void IdleCashDescGemsPopup::Show() {
    DefaultPopup::Show();
    IdleCashSmiley::ShowMoods(smileys, [](float multiplier) { return PresentationUtil::MultiplierString(multiplier); });
    widget::Show(idleCashMult, PresentationUtil::Trans("idle_cash_mult"));
    UpdateIdleCashText();
    // Only the countdown changes while the popup is open, so without booster time no listener is
    // needed.
    if (CashBoosterProxy::instance().GetVideoCashBoosterSecLeft() <= 0) return widget::Show(doubleCashRow, false);
    ListenToTicks(true);
    widget::Show(doubleCashRow, true);
    widget::Show(doubleCashTitle, PresentationUtil::Trans("double_cash_booster_active"));
    // Called by hand so that the remaining time is there before the first tick arrives.
    OnTick(EventData());
}

void IdleCashDescGemsPopup::OnCloseButton() {
    // This can follow a stop already made by OnTick, or come when Show never started listening, so
    // stopping must tolerate a handler that is not registered.
    ListenToTicks(false);
    DefaultPopup::Hide();
}

void IdleCashDescGemsPopup::OnTick(const EventData& /*ed*/) {
    const int left = CashBoosterProxy::instance().GetVideoCashBoosterSecLeft();
    widget::Show(doubleCashValue, PresentationUtil::GetTime(left));
    // At zero the row hides and the listener goes, so the countdown ends by itself while the popup
    // stays open.
    if (left > 0) return;
    widget::Show(doubleCashRow, false);
    ListenToTicks(false);
}

float IdleCashDescGemsPopup::CalcMaxIdleCash() const { return IdleCashDescPopup::CalcMaxIdleCash(); }

void IdleCashDescGemsPopup::UpdateIdleCashText() {
    const int maxIdle = PlayerProxy::instance().GetMaxIdleSec();
    widget::Show(idleTimeText, PresentationUtil::GetTime(maxIdle));
    widget::Show(descText1, PresentationUtil::Trans("idle_cash_info", PresentationUtil::Abbriviate(CalcMaxIdleCash()),
                                                    PresentationUtil::GetDaysAndHours(maxIdle)));
}

void IdleCashDescGemsPopup::ListenToTicks(bool start) {
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &IdleCashDescGemsPopup::OnTick});
}

}  // namespace Vornhollow
