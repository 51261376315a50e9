/*
 * Shows the panel over a statue's flight and pays its reward once. The begin event fills the panel
 * and sets rewardPending_; the button, the end event and quitting all lead to CollectOnce, which
 * pays only while that flag is set. A background tap just runs the command that ends the animation
 * and pays nothing itself.
 */
#include "Vornhollow/Scripts/view/quest/StatueInfoMediator.h"

#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/model/cmd/quests/CollectStatueRewardCmd.h"
#include "Vornhollow/Scripts/model/cmd/quests/StatueAnimationEndCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/StatuePresentation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(StatueInfoMediator);

void StatueInfoMediator::OnStartUpMediator(bool start) {
    auto& statues = StatueProxy::instance();
    statues.Listen(start, StatueProxy::EVENT_BEGIN_STATUE_ANIMATION,
                   {this, &StatueInfoMediator::OnBeginStatueAnimation});
    statues.Listen(start, StatueProxy::EVENT_END_STATUE_ANIMATION, {this, &StatueInfoMediator::OnEndStatueAnimation});
    widget::Show(content, false);
}

void StatueInfoMediator::OnBeginStatueAnimation(const EventData& data) {
    currentStatuePres = data.Get<mw::Ref<StatuePresentation>>();
    widget::Show(content, true);
    widget::Show(title, PresentationUtil::Trans("statue_desc"));
    widget::Show(collectButtonTitle, PresentationUtil::Trans("collect_reward"));
    widget::Show(collectButtonValue, PresentationUtil::CurrencyLong(StatueProxy::instance().GetNextRewardSum().value));
    // Every new statue brings its own reward, so the button that hid itself for the last one comes back.
    widget::Show(collectButton, true);
    rewardPending_ = true;
    // Only the top edge is moved in, by the first safe area value, so that the panel keeps clear
    // of it; the other three stay at 0.
    if (auto* rect = content ? content->GetComponent<mw::RectTransform>() : nullptr)
        RectTransformHelper::SetLRTB(*rect, 0, 0, GetSafeAreaSpaceForTopAndBottom()[0], 0);
}

void StatueInfoMediator::OnEndStatueAnimation(const EventData& /*data*/) {
    // Does nothing if the button was pressed during the flight, since the flag is down by then.
    CollectOnce();
    widget::Show(content, false);
}

void StatueInfoMediator::OnCollectRewardButton() { CollectOnce(); }

void StatueInfoMediator::OnApplicationQuit() { CollectOnce(); }

void StatueInfoMediator::CollectOnce() {
    if (!rewardPending_) return;
    // Lowered before the command runs, so that a second call, even one made from inside it,
    // returns at the test above. Button first and end event later thus pay once.
    rewardPending_ = false;
    SoundProxy::instance().PlayOnce(SoundProxy::SND_CASH_REGISTER);
    CollectStatueRewardCmd().Run();
    widget::Show(collectButton, false);
}

void StatueInfoMediator::OnBackgroundButtonPressed() {
    // The statue may be gone by the time of the tap; then nothing happens.
    if (auto* statue = currentStatuePres.TryGet()) StatueAnimationEndCmd().Run(*statue);
}

}  // namespace Vornhollow
