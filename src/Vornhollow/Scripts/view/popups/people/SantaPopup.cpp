/*
 * Shows a tapped Santa in a live portrait and hands out his reward, either karma at once or a gem
 * through a video request. Show stores the uid that the button handlers, the removal listener and
 * Hide all work from. A value of -1 means there is no person left to resume. Hide undoes what Show
 * set up: it stops listening, releases the portrait and lets the Santa go on.
 */
#include "Vornhollow/Scripts/view/popups/people/SantaPopup.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/people/ReceiveSantaKarmaRewardCmd.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RawImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SantaPopup);

namespace {

std::string Plus(int amount) { return "+" + std::to_string(amount); }

}  // namespace

void SantaPopup::Show(int peopleUid, mw::GameObject& trans) {
    DefaultPopup::Show();
    mw::Log::Debug("SantaPopup Show {}", peopleUid);
    portrait.Show(pplCamera, camImg, trans);
    currentPeopleUid = peopleUid;
    peopleTrans = &trans;
    auto& people = PeopleProxy::instance();
    // Without people data for this uid the name is blanked and the method ends before the greeting
    // is set or the removal event is listened for.
    if (!people.GetPeopleData(peopleUid)) {
        widget::Show(buttonKarma, false);
        widget::Show(nameText, "");
        return;
    }
    widget::Show(nameText, PeopleProxy::GetPeopleProfessionByType(PeopleType::SANTA).value_or(""));
    widget::Show(sayingText, PresentationUtil::Trans("People/santa_saying"));
    people.StartListening(PeopleProxy::EVENT_REMOVE_PEOPLE, {this, &SantaPopup::OnRemovePeople});

    // Both buttons are hidden before the check, so a uid found in ExcludePeopleUids returns with
    // nothing to press. Only a uid not in that list gets the buttons back with their labels.
    ShowButtons(false);
    widget::Show(checkmark, false);
    const auto& rewarded = QuestProxy::instance().ExcludePeopleUids;
    if (std::ranges::find(rewarded, peopleUid) != rewarded.end()) return;
    ShowButtons(true);
    widget::Show(buttonKarmaText, PresentationUtil::Trans("receive_n_karma", Plus(QuestProxy::KARMA_REWARD_SANTA)));
    widget::Show(buttonVidText, PresentationUtil::Trans("receive_n_gems", Plus(QuestProxy::HC_REWARD_SANTA)));
}

void SantaPopup::ShowButtons(bool shown) {
    widget::Show(buttonKarma, shown);
    widget::Show(buttonVid, shown);
}

// The reward command runs first, then the tick with the amount takes the place of both buttons, so
// neither reward can be picked again in this showing.
void SantaPopup::OnButton1() {
    ReceiveSantaKarmaRewardCmd().Run(currentPeopleUid);
    widget::Show(checkmark, true);
    widget::Show(checkmarkText, Plus(QuestProxy::KARMA_REWARD_SANTA) + " " + PresentationUtil::Trans("karma"));
    ShowButtons(false);
}

void SantaPopup::OnButton2() {
    auto& player = PlayerProxy::instance();
    // With no ad ready the button only shakes. Nothing is requested and both buttons stay, so the
    // player can try again or take the karma.
    if (!player.AdsReady()) return ShakeUtil::Shake(buttonVid.TryGet());
    SoundProxy::instance().PlayButton();
    player.RequestVideoReward(AdsHandler::PLACEMENT_SANTA, PlayerReward::SANTA_GEM, currentPeopleUid);
    ShowButtons(false);
}

void SantaPopup::OnRemovePeople(const EventData& ed) {
    if (!PeopleProxy::RemovesPerson(ed, currentPeopleUid)) return;
    // Cleared before Hide, which would otherwise call ResumePeople for a person who is being
    // removed.
    currentPeopleUid = -1;
    Hide();
}

void SantaPopup::Hide() {
    DefaultPopup::Hide();
    PeopleProxy::instance().StopListening(PeopleProxy::EVENT_REMOVE_PEOPLE, {this, &SantaPopup::OnRemovePeople});
    portrait.Hide();
    if (currentPeopleUid != -1) {
        PeopleProxy::instance().ResumePeople(currentPeopleUid);
        currentPeopleUid = -1;
    }
    peopleTrans = nullptr;
}

}  // namespace Vornhollow
