/*
 * Builds the alert for a building's incident and answers its buttons. Run stores the uid and the
 * price in the command, and the button handlers work from these stored values later. The video
 * handler only places a request, while the currency handler ends the incident directly through
 * EndOccuranceCmd. The overview handler closes the alert and passes the service type on to
 * ShowChfBuildingPopupCmd.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/ShowCHFOccurrancePopupCmd.h"

#include <map>
#include <string>

#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/traffic/EndOccuranceCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/ShowChfBuildingPopupCmd.h"
#include "Vornhollow/Scripts/model/vo/CHFOccurrence.h"
#include "Vornhollow/Scripts/model/vo/OccuranceTimeDelegate.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// What differs between the alerts of the services; the rest of the alert is built the same way for
// each.
struct AlertTexts {
    const char* messagePrefix;
    const char* title;
    /// Both the video button's and the cash button's.
    const char* endButton;
    // A pointer to the popup method that shows the picture, so that Run can call the right one
    // without a switch on the type.
    CommonAlertPopup& (CommonAlertPopup::*topImage)(bool);
};

// Returns null for a type without an entry, upon which Run shows no alert. The map is static, so
// the returned pointer stays valid after the call.
const AlertTexts* TextsFor(CHFType type) {
    static const std::map<CHFType, AlertTexts> texts{
        {CHFType::FIREEMERGENCY,
         {"Fire/text_", "fire_emergency", "end_fire_emergency", &CommonAlertPopup::ShowFireImage}},
        {CHFType::HEALTH,
         {"Health/text_", "health_emergency", "end_health_emergency", &CommonAlertPopup::ShowHealthImage}},
        {CHFType::CRIME,
         {"Crime/text_", "police_investigation", "end_police_investigation", &CommonAlertPopup::ShowPoliceImage}},
    };
    const auto found = texts.find(type);
    return found == texts.end() ? nullptr : &found->second;
}

}  // namespace

void ShowCHFOccurrancePopupCmd::Run(int uid) {
    mw::Log::Debug("ShowCHFOccurrancePopupCmd Run {}", uid);
    buildingUid = uid;
    endOccuranceCosts = BalancingUtils::instance().GetRemoveOccurranceCosts(buildingUid);
    auto& services = CHFProxy::instance();
    const auto occurrence = services.GetOccurrence(buildingUid);
    // The texts, the picture and the countdown all come from the incident, so without one there is
    // nothing to show.
    if (!occurrence) return mw::Log::Error("ShowCHFOccurrancePopupCmd no incident on {}", buildingUid);
    const AlertTexts* texts = TextsFor(services.GetTypeByOccurranceUid(occurrence->uid));
    auto* alert = CommonAlertPopup::instance.TryGet();
    if (!texts || !alert) return;

    // This needs a shared_ptr that already owns the command; on one created on the stack it throws
    // std::bad_weak_ptr.
    auto self = shared_from_this();
    alert->ShowWithKey(texts->messagePrefix + std::to_string(occurrence->textId))
        .PersistPopupWhenButtonIsPressed()
        .SetTitleByKey(texts->title)
        .ShowVidButton(
            texts->endButton, [self](CommonAlertButton&) { self->OnWatchVideo(); }, true);
    (alert->*texts->topImage)(true);
    // The comparison is strict, so a district exactly at the minimum level already gets the
    // currency button.
    if (DistrictProxy::instance().DistrictLevel() < CHFProxy::MIN_DISTRICT_TO_END_OCCURANCE_WITH_CURRENCY) {
        alert->ShowRegularButton(
            "show_overview", [self](CommonAlertButton&) { self->OnShowOverview(); }, true);
    } else {
        alert->ShowScButton(
            texts->endButton, endOccuranceCosts.value, [self](CommonAlertButton& b) { self->OnEndForCurrency(b); },
            true);
    }
    // The countdown works on the incident itself and closes the alert when it runs out, even if no
    // button was pressed.
    alert->ShowTimerCountdown(std::make_shared<OccuranceTimeDelegate>(occurrence), &CommonAlertPopup::CloseIfShown);
}

void ShowCHFOccurrancePopupCmd::OnWatchVideo() {
    SoundProxy::instance().PlayButton();
    auto& player = PlayerProxy::instance();
    // Without a ready ad the tap only makes its sound, and the alert stays open for another try.
    if (!player.AdsReady()) return;
    // The alert stays: the reward ends the incident, and its countdown closes the alert on the next screen tick.
    player.RequestVideoReward(AdsHandler::PLACEMENT_CHF, PlayerReward::CHF_OCCURANCIES, buildingUid);
}

void ShowCHFOccurrancePopupCmd::OnEndForCurrency(CommonAlertButton& button) {
    // Checked here as well as in RunByCurrency, which returns silently: this is where the player
    // sees the shake and the toast, and the alert stays open.
    if (!PlayerProxy::instance().CanAfford(endOccuranceCosts)) {
        ShakeUtil::Shake(&button, endOccuranceCosts.type);
        DefaultPopup::PopupToast(endOccuranceCosts.type);
        return;
    }
    EndOccuranceCmd().RunByCurrency(endOccuranceCosts, buildingUid);
    CommonAlertPopup::CloseIfShown();
}

void ShowCHFOccurrancePopupCmd::OnShowOverview() {
    auto& services = CHFProxy::instance();
    // Looked up again because the incident may have ended while the alert was open. The type is
    // then UNKNOWN, so the alert closes and no department popup opens.
    const auto occurrence = services.GetOccurrence(buildingUid);
    const CHFType type = occurrence ? services.GetTypeByOccurranceUid(occurrence->uid) : CHFType::UNKNOWN;
    CommonAlertPopup::CloseIfShown();
    ShowChfBuildingPopupCmd().Run(type);
}

}  // namespace Vornhollow
