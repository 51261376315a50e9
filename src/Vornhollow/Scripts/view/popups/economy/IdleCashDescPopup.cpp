/*
 * Shows what a full idle period would earn and offers a video for more idle time. Show rebuilds
 * the texts, the progress bar and the video button from the player's current state at each
 * opening. A tap on the button only requests the reward and closes the popup; nothing here extends
 * the time itself.
 */
#include "Vornhollow/Scripts/view/popups/economy/IdleCashDescPopup.h"

#include <algorithm>
#include <any>

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TimeRange.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/IdleCashSmiley.h"
#include "Vornhollow/Scripts/view/common/IdleTimeProgressBar.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(IdleCashDescPopup);

namespace {

// A gap of a minute or less is not worth a video.
constexpr int kMinVideoGainSec = 60;

}  // namespace

void IdleCashDescPopup::OnStarted() {
    if (auto* shown = content.TryGet()) smileys = IdleCashSmiley::Collect(*shown);
}

void IdleCashDescPopup::Show() {
    DefaultPopup::Show();
    IdleCashSmiley::ShowMoods(smileys, [](float multiplier) { return "x" + mw::FloatText(multiplier); });
    const auto& player = PlayerProxy::instance();
    // Calculated once and used for both labels, so they agree. The range starts at the moment of
    // the call, and a text kept from an earlier opening could be out of date.
    const std::string m = PresentationUtil::Abbriviate(CalcMaxIdleCash());
    widget::Show(headTitle, PresentationUtil::Trans("idleCashPopup_title"));
    widget::Show(topRowDesc,
                 PresentationUtil::Trans("idle_cash_info", m, PresentationUtil::GetTime(player.GetMaxIdleSec())));
    widget::Show(idleCashValue, m);
    if (auto* bar = idleTimerProgressBar.TryGet()) bar->UpdateIdleTime();
    UpdateVidButton();
}

float IdleCashDescPopup::CalcMaxIdleCash() {
    const auto& player = PlayerProxy::instance();
    return CashBoosterProxy::instance().CalculateCash(TimeRange::FromNowAddSec(player.GetMaxIdleSec()),
                                                      player.IdleSoftCurrency() / 60);
}

void IdleCashDescPopup::UpdateVidButton() {
    const auto& player = PlayerProxy::instance();
    const auto& tiers = BalanceGlobals::MAX_IDLE_TIME;
    const int lastIndex = static_cast<int>(tiers.size()) - 1;
    // Must lie between 0 and lastIndex, since the table lookup below does not check it.
    const int i = player.GetCurrentIdleCashTimeIndex();
    // On the last tier the player's real limit replaces the table value. With tiers of 3600, 7200
    // and 14400, index 0 gives a gain of 3600. At index 2 next stays 14400, so a limit of 14400
    // leaves 0 and hides the button, while a limit of 10000 still offers 4400.
    const int cur = i == lastIndex ? player.GetMaxIdleSec() : tiers[static_cast<std::size_t>(i)];
    const int next = tiers[static_cast<std::size_t>(std::min(i + 1, lastIndex))];
    // Strictly more than the minimum: a gain of 60 seconds hides the button, 61 shows it.
    const bool shown = next - cur > kMinVideoGainSec;
    widget::Show(videoButton, shown);
    if (shown) widget::Show(videoButtonTitle, "+" + PresentationUtil::GetTime(next - cur));
}

void IdleCashDescPopup::OnVidButton() {
    auto& player = PlayerProxy::instance();
    // With no ad ready, no request is made and the popup stays open.
    if (!player.AdsReady()) return ShakeUtil::Shake(videoButton.TryGet());
    player.RequestVideoReward(AdsHandler::PLACEMENT_IDLE_TIME, PlayerReward::IDLE_TIME, std::any());
    DefaultPopup::Hide();
}

}  // namespace Vornhollow
