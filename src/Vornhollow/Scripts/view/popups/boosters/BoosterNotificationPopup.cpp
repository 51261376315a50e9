/*
 * Fills one popup for two occasions, a booster activated and a random booster received, which
 * differ in title, quantity and background. The public entry points write the title and then hand
 * over to ShowBooster, which switches the pictures, writes the description and opens the popup.
 * The static variants queue that work until the screen is free of popups. Closing hides the popup
 * and calls ShowFollowingPopup after a short delay, through the shared instance.
 */
#include "Vornhollow/Scripts/view/popups/boosters/BoosterNotificationPopup.h"

#include <array>
#include <utility>

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(BoosterNotificationPopup);

namespace {

constexpr float kFollowingPopupDelaySec = 0.5f;

using KarmaPart = std::pair<PlayerReward, mw::Ref<mw::GameObject> BoosterNotificationPopup::*>;

// Pairs each karma reward with the member that holds its background, so ShowBooster can switch
// them all in one loop. A new karma kind needs a row here and one in kKarmaIcons; without them its
// picture is not switched on.
constexpr std::array kKarmaBackgrounds{
    KarmaPart{PlayerReward::KARMA_HALF_BUILDTIME, &BoosterNotificationPopup::halfBuildTimeBg},
    KarmaPart{PlayerReward::KARMA_ZERO_CRIME, &BoosterNotificationPopup::zeroCrimeBg},
    KarmaPart{PlayerReward::KARMA_ZERO_FIRE, &BoosterNotificationPopup::zeroFireBg},
    KarmaPart{PlayerReward::KARMA_ZERO_HEALTH, &BoosterNotificationPopup::zeroHealthBg},
    KarmaPart{PlayerReward::KARMA_GAME_SPEED, &BoosterNotificationPopup::gameSpeedBg},
    KarmaPart{PlayerReward::KARMA_DOUBLE_PURCHASE, &BoosterNotificationPopup::doubleGemsBg},
    KarmaPart{PlayerReward::KARMA_MINION_BUILDER, &BoosterNotificationPopup::minionBuilderBg},
    KarmaPart{PlayerReward::KARMA_MINION_GARDENER, &BoosterNotificationPopup::minionGardenerBg},
};

constexpr std::array kKarmaIcons{
    KarmaPart{PlayerReward::KARMA_HALF_BUILDTIME, &BoosterNotificationPopup::halfBuildTimeIcon},
    KarmaPart{PlayerReward::KARMA_ZERO_CRIME, &BoosterNotificationPopup::zeroCrimeIcon},
    KarmaPart{PlayerReward::KARMA_ZERO_FIRE, &BoosterNotificationPopup::zeroFireIcon},
    KarmaPart{PlayerReward::KARMA_ZERO_HEALTH, &BoosterNotificationPopup::zeroHealthIcon},
    KarmaPart{PlayerReward::KARMA_GAME_SPEED, &BoosterNotificationPopup::gameSpeedIcon},
    KarmaPart{PlayerReward::KARMA_DOUBLE_PURCHASE, &BoosterNotificationPopup::doubleGemsIcon},
    KarmaPart{PlayerReward::KARMA_MINION_BUILDER, &BoosterNotificationPopup::minionBuilderIcon},
    KarmaPart{PlayerReward::KARMA_MINION_GARDENER, &BoosterNotificationPopup::minionGardenerIcon},
};

}  // namespace

void BoosterNotificationPopup::Show(const BoosterDataWrapper& w, int quantity) {
    const char* key = w.cashBoosterData ? "double_cash_booster_active" : "booster_activated";
    // Comes last to override the general karma title; a wrapper made from a cash record never
    // counts as a minion booster.
    if (w.IsMinionBooster()) key = "helper_activated";
    widget::Show(title, PresentationUtil::Trans(key));
    ShowBooster(w, quantity, false);
}

void BoosterNotificationPopup::ShowRandomReceived(const BoosterDataWrapper& w) {
    widget::Show(title, PresentationUtil::Trans("booster_random_received"));
    ShowBooster(w, 1, true);
}

// Only the id is captured, so no record pointer has to stay valid during the wait. If the popup or
// the record is gone when the turn comes, nothing is shown.
void BoosterNotificationPopup::ShowRandomReceivedWhenFree(int cashBoosterId) {
    ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent([cashBoosterId] {
        auto* record = CashBoosterProxy::instance().GetDataById(cashBoosterId);
        if (instance && record) instance->ShowRandomReceived(BoosterDataWrapper(record));
    });
}

void BoosterNotificationPopup::ShowRandomReceivedWhenFree(PlayerReward karmaBooster) {
    ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent([karmaBooster] {
        auto* record = PlayerProxy::instance().GetKarmaBooster(karmaBooster);
        if (instance && record) instance->ShowRandomReceived(BoosterDataWrapper(record));
    });
}

void BoosterNotificationPopup::ShowBooster(const BoosterDataWrapper& w, int quantity, bool random) {
    // Copies the wrapper, not the record: data still points into the model after the popup has
    // closed.
    data = w;
    const bool cash = w.cashBoosterData != nullptr;
    widget::Show(doubleIncomeBg, cash);
    widget::Show(doubleIncomeIcon, cash);
    // The description covers the total time, so 3 boosters of 600 seconds are described as 1800.
    widget::Show(subTitle, w.GetDescByTime(quantity * w.DurationSec()));
    widget::Show(randomBoosterBg, random);
    // TODO(MultiplierSprite): for a cash booster, multiplierIcon takes the picture of the first
    // cashMultiplierSprites entry with the booster's multiplier
    const PlayerReward kind = w.karmaBoosterData ? w.karmaBoosterData->type : PlayerReward::UNDEFINED;
    // For a random booster the karma backgrounds all stay hidden, since randomBoosterBg was
    // switched on above; the karma icon is still shown.
    for (const auto& [reward, part] : kKarmaBackgrounds) widget::Show(this->*part, !random && reward == kind);
    const std::string boosterTitle = w.GetTitle();
    // Icons left over from an earlier booster are hidden in the same pass. The title goes into the
    // label under each icon that has one, shown or not.
    for (const auto& [reward, part] : kKarmaIcons) {
        widget::Show(this->*part, reward == kind);
        if (auto* icon = (this->*part).TryGet())
            if (auto* label = icon->GetComponentInChildren<mw::Label>(true))
                widget::Show(mw::Ref<mw::Label>(label), boosterTitle);
    }
    // Opened only after the content is set, so the popup does not come up with the previous
    // booster's texts and pictures.
    DefaultPopup::Show();
    ScaleIn();
}

void BoosterNotificationPopup::OnCloseButton() {
    Hide();
    TSequence::Sequence()->SetDelay(kFollowingPopupDelaySec).AppendCallback([] {
        // The callback holds no pointer to this popup and looks up the instance again, because the
        // popup may be gone when the delay ends.
        if (instance) instance->ShowFollowingPopup();
    });
}

void BoosterNotificationPopup::ShowFollowingPopup() {
    if (!data || QuestProxy::instance().IsInTutorial()) return;
    // TODO(InventoryPopup): InventoryPopup::instance->Show(*data), so the inventory opens with this booster pulsing
}

}  // namespace Vornhollow
