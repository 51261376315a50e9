/*
 * Shows the reward for an opened district and makes sure that it is paid once, even if the game
 * stops in between. Show notes the debt twice: in unpaidDistrict_ for this run and in the city's
 * districtRewardOwed for the next one. Each way of closing goes through Hide, which pays from
 * unpaidDistrict_, and ShowOwed picks up a debt left in the saves.
 */
#include "Vornhollow/Scripts/view/popups/DistrictUnlockedPopup.h"

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/CollectDistrictRewardCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/CommonBar.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(DistrictUnlockedPopup);

namespace {

/// A bar whose currency the reward lacks is hidden.
void ShowReward(const mw::Ref<CommonBar>& bar, const mw::OrderedMap<Currency, float>& reward, Currency currency) {
    auto* alive = bar.TryGet();
    if (!alive) return;
    const auto amount = reward.find(currency);
    alive->gameObject().SetActive(amount != reward.end());
    if (amount == reward.end()) return;
    // Soft currency has its own formatting call. A reward of 500 SOFT and no HARD shows 500 on the
    // first bar and hides the second.
    if (currency == Currency::SOFT) return alive->SetCurrencyLong(amount->second);
    alive->SetValue(amount->second);
}

}  // namespace

void DistrictUnlockedPopup::OnStarted() {
    scaleContent = false;
    constantWidth = false;
}

void DistrictUnlockedPopup::Show(int uid) {
    DefaultPopup::Show();
    districtUid = uid;
    // Set only after the base Show: if the popup is already open, that call closes it first, and
    // Hide must then pay the earlier district, not this one.
    unpaidDistrict_ = uid;
    // Written before the district's opening is: a game killed now finds the reward owed at its next start.
    auto& player = PlayerProxy::instance();
    // When ShowOwed leads here the saved debt already has this uid, so nothing is written again.
    if (CityPlayerData* city = player.GetCityPlayerData(); city && city->districtRewardOwed != uid) {
        city->districtRewardOwed = uid;
        player.SaveDataImmediately();
    }
    widget::Show(title, PresentationUtil::Trans("district_new"));
    widget::Show(collectButtonText, PresentationUtil::Trans("collect"));
    const auto reward = DistrictProxy::instance().GetRewardForUnlock(uid);
    ShowReward(scReward, reward, Currency::SOFT);
    ShowReward(hcReward, reward, Currency::HARD);
    SoundProxy::instance().PlayOnce(SoundProxy::SND_DISTRICT);
}

void DistrictUnlockedPopup::ShowOwed() {
    auto& player = PlayerProxy::instance();
    CityPlayerData* city = player.GetCityPlayerData();
    // With a reward still pending in this run the popup is already handling it, and showing it
    // again would start a second round.
    if (!city || !city->districtRewardOwed || rewardPending()) return;
    const int uid = *city->districtRewardOwed;
    if (const DistrictData* data = DistrictProxy::instance().GetData(uid); data && data->IsOpen()) return Show(uid);
    // The game stopped before the district's opening was written: it is still to be opened, and nothing is owed.
    city->districtRewardOwed.reset();
    player.SetDirty();
}

void DistrictUnlockedPopup::OnCollect() { Hide(); }

void DistrictUnlockedPopup::OnCloseButton() { Hide(); }

void DistrictUnlockedPopup::Hide() {
    if (const auto unpaid = unpaidDistrict_) {
        // Cleared before the command runs, so a Hide called again during the payment or later
        // finds nothing left to pay.
        unpaidDistrict_.reset();
        CollectDistrictRewardCmd().Run(*unpaid);
    }
    DefaultPopup::Hide();
}

void DistrictUnlockedPopup::OnApplicationQuit() {
    // Without a pending reward there is nothing to pay or write. Otherwise Hide pays first and the
    // save follows, so that the saved state includes the payment.
    if (!rewardPending()) return;
    Hide();
    PlayerProxy::instance().SaveDataImmediately();
}

}  // namespace Vornhollow
