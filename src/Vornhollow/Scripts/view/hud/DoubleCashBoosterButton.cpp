/*
 * Draws the booster's remaining time and turns a press into a request for a reward video. Both
 * methods ask CashBoosterProxy afresh, so the button keeps no copy of the booster's state; the
 * countdown moves on when UpdateContent is called again.
 */
#include "Vornhollow/Scripts/view/hud/DoubleCashBoosterButton.h"

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(DoubleCashBoosterButton);

void DoubleCashBoosterButton::UpdateContent() {
    const int seconds = CashBoosterProxy::instance().GetVideoCashBoosterSecLeft();
    const bool running = seconds > 0;
    widget::Show(bar, running);
    if (auto* rect = button.TryGet()) {
        // The two insets add up to kBarInset in both states, so the button shifts without changing
        // height: 0 above and 40 below while running, 40 above and 0 below otherwise.
        RectTransformHelper::SetTop(*rect, running ? 0 : kBarInset);
        RectTransformHelper::SetBottom(*rect, running ? kBarInset : 0);
    }
    if (running) widget::Show(barTimer, PresentationUtil::GetTime(seconds));
}

void DoubleCashBoosterButton::OnDoubleCashButton() {
    auto& player = PlayerProxy::instance();
    const auto& boosters = CashBoosterProxy::instance();
    if (!player.AdsReady() || boosters.IsInVideoBoosterTreshold()) return ShakeUtil::Shake(this);
    // A running booster or an earlier watched video leads straight to the request. Missing
    // playerData counts as no video watched.
    if (boosters.GetVideoCashBoosterSecLeft() > 0 || (player.playerData && player.playerData->totalVideosWatched > 0)) {
        SoundProxy::instance().PlayButton();
        return player.RequestVideoReward(AdsHandler::PLACEMENT_DOUBLE_CASH_BOOSTER, PlayerReward::DOUBLE_CASH_BOOST,
                                         {});
    }
    // TODO(DoubleCashBoosterPopup): DoubleCashBoosterPopup::instance->Show();
}

}  // namespace Vornhollow
