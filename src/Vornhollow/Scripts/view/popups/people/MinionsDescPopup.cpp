/*
 * Explains why no minion is walking and watches for the first one to appear. Show refuses to open
 * if one already walks; otherwise it picks the text by booster state and subscribes to the screen
 * tick. OnTick repeats the same check and swaps this popup for the minion viewer, and Hide ends
 * the subscription.
 */
#include "Vornhollow/Scripts/view/popups/people/MinionsDescPopup.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/people/MinionsViewPopup.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(MinionsDescPopup);

namespace {

bool MinionWalks() { return PeopleProxy::instance().HasPeopleByType(PeopleTypeUtil::MinionTypes); }

}  // namespace

void MinionsDescPopup::Show() {
    // Checked before the base Show, so a refused call neither opens the popup nor starts
    // listening.
    if (MinionWalks())
        return mw::Log::Error(
            "MinionsDescPopup should not open because when minions are on map, open MiniosViewPopup instead");
    DefaultPopup::Show();
    const auto& player = PlayerProxy::instance();
    // One active minion booster is enough to announce that minions are about to spawn.
    const bool boosterRuns = std::ranges::any_of(PlayerRewardUtil::MinionBoosters,
                                                 [&](PlayerReward booster) { return player.BoosterIsActive(booster); });
    widget::Show(title, PresentationUtil::Trans("no_minions_title"));
    widget::Show(buttonText, PresentationUtil::Trans("show_minions"));
    widget::Show(desc, PresentationUtil::Trans(boosterRuns ? "minions_about_to_spawn" : "minions_no_booster"));
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SCREEN_TICK, {this, &MinionsDescPopup::OnTick});
}

void MinionsDescPopup::OnTick(const EventData& /*ed*/) {
    if (!MinionWalks()) return;
    // Hiding first ends the tick subscription, so the swap happens once. UNDEFINED lets the viewer
    // choose a builder or else a gardener.
    Hide();
    if (auto* viewer = MinionsViewPopup::instance.TryGet()) viewer->Show(PeopleType::UNDEFINED);
}

void MinionsDescPopup::OnShowMinionsButton() {
    Hide();
    // TODO(ShowShopCmd): ShowShopCmd().Run(ShopPrescroll::MINIONS);
}

// Close button, shop button and swap all end here, so the listener added in Show is removed on
// each of these paths.
void MinionsDescPopup::Hide() {
    DefaultPopup::Hide();
    ScreenProxy::instance().StopListening(ScreenProxy::EVENT_SCREEN_TICK, {this, &MinionsDescPopup::OnTick});
}

}  // namespace Vornhollow
