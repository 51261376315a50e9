/*
 * Turns a tap on a person into one popup, chosen by the first rule that fits: a waiting quest job,
 * then Santa, then the minions, then the inhabitant popup. Both Run forms end in the one that
 * takes the record, which notes the selected uid before it chooses. Only the last branch fills in
 * what the city lacks, creates a donation offer and runs the server log command.
 */
#include "Vornhollow/Scripts/model/cmd/people/ShowPeoplePopupCmd.h"

#include <map>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/utils/SatisfactionUtil.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "Vornhollow/Scripts/view/popups/people/MinionsViewPopup.h"
#include "Vornhollow/Scripts/view/popups/people/PeoplePopup.h"
#include "Vornhollow/Scripts/view/popups/people/SantaPopup.h"
#include "Vornhollow/Scripts/view/popups/quest/PeopleQuestPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

constexpr int kBadSatisfactionLevel = 3;
constexpr int kBigDonationDistrictLevel = 5;
constexpr float kBigDonationCashFactor = 10;

// The job to compare with the current quest job, and the subject handed to the quest popup when
// they match.
struct QuestPick {
    QuestJobType job;
    QuestElementType subject;
};

/// The professionals a select-person quest job may wait for.
const std::map<PeopleType, QuestPick>& QuestPicks() {
    static const std::map<PeopleType, QuestPick> picks{
        {PeopleType::DOCTOR, {QuestJobType::SELECT_DOCTOR_FOR_JOB, QuestElementType::DOCTORSTUFF}},
        {PeopleType::WORKER, {QuestJobType::SELECT_WORKER_FOR_JOB, QuestElementType::ROOFTOP_REPAIR}},
        {PeopleType::POLICE, {QuestJobType::SELECT_POLICE_FOR_JOB, QuestElementType::POLICESTUFF}},
        {PeopleType::BANDIT, {QuestJobType::SELECT_BANDIT_FOR_JOB, QuestElementType::BANDITSTUFF}},
    };
    return picks;
}

/// What the city lacks, for a saying about it, when its mood is low for want of a building or street element.
std::optional<std::string> MissingName() {
    // The reason is asked for only below the limit: level 2 goes on, level 3 already gives no
    // name.
    if (PlayerProxy::instance().GetSatisfactionLevel() >= kBadSatisfactionLevel) return std::nullopt;
    const SatisfactionReason reason = SatisfactionUtil::GetReasonForBadSatisfaction();
    if (!reason.isBuilding && !reason.isStreetElement) return std::nullopt;
    return reason.streetOrBuildingMissing;
}

// A big donation needs both the district level and cash of at least ten times DONATION_BIG_SC. At
// level 5 with exactly ten times the amount it is BIG; at level 4 it is SMALL however much cash
// there is.
DonationType OfferedDonation() {
    const bool rich =
        PlayerProxy::instance().SoftCurrency() >= kBigDonationCashFactor * BalanceGlobals::DONATION_BIG_SC;
    return DistrictProxy::instance().DistrictLevel() >= kBigDonationDistrictLevel && rich ? DonationType::BIG
                                                                                          : DonationType::SMALL;
}

}  // namespace

void ShowPeoplePopupCmd::Run(PeoplePresentation& selectedPeople) { Run(selectedPeople.data); }

void ShowPeoplePopupCmd::Run(const std::shared_ptr<PeopleData>& person) {
    // The record holds its figure by a weak reference, so a person can still have data when the
    // figure is gone; without a figure nothing is selected or shown.
    auto* figure = person ? person->presTransform.TryGet() : nullptr;
    if (!figure) return mw::Log::Error("ShowPeoplePopupCmd no figure");
    auto& people = PeopleProxy::instance();
    const int uid = person->peopleUid();
    people.currentlySelectedPeopleUid = uid;
    const PeopleType type = person->peopleType;

    // Quest jobs come first, and the branch returns even when the popup is not there, so a
    // professional the quest waits for never gets a donation offer instead.
    if (const auto pick = QuestPicks().find(type);
        pick != QuestPicks().end() &&
        QuestProxy::instance().CompareCurrentJob(pick->second.job, QuestElementType::ANY, -1)) {
        if (auto* popup = PeopleQuestPopup::instance.TryGet())
            popup->Show(uid, *figure, pick->second.job, pick->second.subject);
        return;
    }
    if (type == PeopleType::SANTA) {
        if (auto* popup = SantaPopup::instance.TryGet()) popup->Show(uid, *figure);
        return;
    }
    if (type == PeopleType::MINION_BUILDER || type == PeopleType::MINION_GARDENER) {
        if (auto* popup = MinionsViewPopup::instance.TryGet()) popup->Show(type);
        return;
    }

    // Set before the popup is shown and on each tap that gets here, so an empty result also clears
    // the name left by an earlier person.
    people.missingBuildingOrStreetElementName = MissingName();
    const DonationValue offer = BalancingUtils::instance().CreateDonationReward(uid, OfferedDonation());
    if (auto* popup = PeoplePopup::instance.TryGet()) popup->Show(person, offer);
    ServerLogCmd().Run("showpeople");
}

}  // namespace Vornhollow
