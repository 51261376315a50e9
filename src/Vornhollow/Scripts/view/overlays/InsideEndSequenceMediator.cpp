/*
 * Two screen events show and hide the overlay, and the city's endRewardCollected decides whether
 * it offers the collect button or the close button. Collect runs the reward command and swaps the
 * buttons, and Close runs the end sequence command.
 */
#include "Vornhollow/Scripts/view/overlays/InsideEndSequenceMediator.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/CollectCityFinishedCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/EndSequenceCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(InsideEndSequenceMediator);

void InsideEndSequenceMediator::Awake() {
    DefaultMediator::Awake();
    // Hidden here, these parts first appear when Show has decided which of them belong on the
    // screen.
    for (auto* part : {&collectButton, &closeButton, &screenTitleObj}) widget::Show(*part, false);
}

void InsideEndSequenceMediator::OnStartUpMediator(bool start) {
    auto& screen = ScreenProxy::instance();
    screen.Listen(start, ScreenProxy::EVENT_SHOW_ENDSCREEN, {this, &InsideEndSequenceMediator::Show});
    screen.Listen(start, ScreenProxy::EVENT_HIDE_ENDSCREEN, {this, &InsideEndSequenceMediator::Hide});
}

void InsideEndSequenceMediator::Show(const EventData& /*ed*/) {
    // Every faded switch of the flight announces the end screen again.
    if (auto* shown = content.TryGet(); !shown || shown->activeSelf()) return;
    content->SetActive(true);
    const CityPlayerData* city = PlayerProxy::instance().GetCityPlayerData();
    // A city without player data counts as not collected, so the collect button shows. The two
    // buttons always get opposite values, so Show never offers both.
    const bool collected = city && city->endRewardCollected;
    widget::Show(collectButton, !collected);
    widget::Show(closeText, PresentationUtil::Trans("exit_end_screen_button"));
    widget::Show(collectText, PresentationUtil::Trans("collect_end_screen_title"));
    widget::Show(collectValue,
                 std::to_string(CollectCityFinishedCmd::kRewardGems) + " " + PresentationUtil::Trans("gems"));
    if (auto* value = collectValue.TryGet()) value->gameObject().SetActive(true);
    widget::Show(closeButton, collected);
    widget::Show(screenTitle, PresentationUtil::Trans("end_screen_title"));
    widget::Show(screenTitleObj, true);
}

void InsideEndSequenceMediator::Hide(const EventData& /*ed*/) { widget::Show(content, false); }

// The swap is made here because Show returns early while the content is active and would not
// refresh the buttons.
void InsideEndSequenceMediator::Collect() {
    CollectCityFinishedCmd().Run();
    widget::Show(collectButton, false);
    widget::Show(closeButton, true);
}

// The overlay isn't hidden here; that is left to the hide event.
void InsideEndSequenceMediator::Close() {
    SoundProxy::instance().PlayButton();
    EndSequenceCmd().Run(true);
}

}  // namespace Vornhollow
