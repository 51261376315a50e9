/*
 * Shows one walking minion at a time, identified by peopleUid, and lets the player step between
 * the kinds that are walking. Show picks the minion, SetupMinion fills the widgets and the
 * portrait, and OnTick refreshes the booster time. Each handler looks the person up again by uid,
 * because the minion can leave the map while the popup is open. Hide ends the listeners and resets
 * the uid to -1.
 */
#include "Vornhollow/Scripts/view/popups/people/MinionsViewPopup.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/TextAppear.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(MinionsViewPopup);

// The result keeps the order of MinionTypes, on which both the counter and the left and right
// buttons rely.
std::vector<PeopleType> MinionsViewPopup::TypesWalking() {
    std::vector<PeopleType> walking;
    for (PeopleType type : PeopleTypeUtil::MinionTypes)
        if (PeopleProxy::instance().HasPeopleByType(type)) walking.push_back(type);
    return walking;
}

// The portrait camera draws only while the popup shows, so a closed viewer costs no frame time.
void MinionsViewPopup::OnStarted() { portrait.Attach(pplCamera); }

void MinionsViewPopup::Show(PeopleType preselected) {
    const auto& people = PeopleProxy::instance();
    auto minion = people.GetPeopleDataByType(preselected);
    // Only UNDEFINED falls back to another kind; asking for a certain kind that has nobody walking
    // logs an error and leaves the popup closed.
    if (preselected == PeopleType::UNDEFINED) {
        minion = people.GetPeopleDataByType(PeopleType::MINION_BUILDER);
        if (!minion) minion = people.GetPeopleDataByType(PeopleType::MINION_GARDENER);
    }
    if (!minion) return mw::Log::Error("No minion present on map");

    DefaultPopup::Show();
    // SetupMinion stores peopleUid, which OnTick needs to find the minion. The direct OnTick call
    // fills the time at once, without waiting for the first tick.
    SetupMinion(*minion);
    Listen(true);
    OnTick({});
}

// Called by Show and again by Step, so switching kinds replaces the person and the texts without
// reopening the popup or subscribing twice.
void MinionsViewPopup::SetupMinion(PeopleData& minion) {
    auto& people = PeopleProxy::instance();
    peopleTrans = minion.presTransform;
    peopleUid = minion.peopleUid();
    widget::Show(nameText, people.GetPeopleName(peopleUid).value_or(""));
    widget::Show(professionText, people.GetPeopleProfession(peopleUid).value_or(""));
    if (auto* desc = descText.TryGet())
        TextAppear::AddTextAppear(*desc, "\"" + people.GetPeopleSaying(peopleUid).value_or("") + "\"");

    const auto walking = TypesWalking();
    // Positions count from 1: with both kinds walking, a gardener at index 1 shows "2/2".
    const auto at = std::ranges::find(walking, minion.peopleType);
    widget::Show(counterText,
                 std::to_string(at - walking.begin() + 1) + "/" + std::to_string(static_cast<int>(walking.size())));
    if (auto* figure = peopleTrans.TryGet()) portrait.Show(pplCamera, camImg, *figure);
}

void MinionsViewPopup::OnTick(const EventData& /*ed*/) {
    const auto minion = PeopleProxy::instance().GetPeopleData(peopleUid);
    // Without its person the popup has nothing left to show, so it closes itself.
    if (!minion) {
        mw::Log::Error("MinionsViewPopup undefined people type");
        return Hide();
    }
    const BoosterData* booster =
        PlayerProxy::instance().GetKarmaBooster(PlayerRewardUtil::GetRewardForPeopleType(minion->peopleType));
    // No booster for this kind counts as zero seconds left.
    widget::Show(timeText, PresentationUtil::GetTime(booster ? booster->SecLeft() : 0));
}

void MinionsViewPopup::Step(int by) {
    const auto minion = PeopleProxy::instance().GetPeopleData(peopleUid);
    const auto walking = TypesWalking();
    if (!minion || walking.empty()) return;
    const auto at = std::ranges::find(walking, minion->peopleType) - walking.begin();
    const int count = static_cast<int>(walking.size());
    // Adding count keeps the left step from going negative: at 0 with two kinds, (0 - 1 + 2) % 2
    // gives 1. With one kind the result is 0 and the same kind is set up again. The empty list was
    // ruled out above, so the modulo never divides by zero.
    const PeopleType next = walking[static_cast<std::size_t>((at + by + count) % count)];
    SoundProxy::instance().PlayButton();
    if (auto shown = PeopleProxy::instance().GetPeopleDataByType(next)) SetupMinion(*shown);
}

void MinionsViewPopup::OnFocusButton() {
    SoundProxy::instance().PlayButton();
    const auto minion = PeopleProxy::instance().GetPeopleData(peopleUid);
    if (!minion) return;
    const mw::Vec3 at = minion->pos();
    ScreenProxy::instance().FocusCamOn(at.x, at.y, at.z);
}

void MinionsViewPopup::OnPlusButton() {
    Hide();
    // TODO(ShowShopCmd): ShowShopCmd().Run(ShopPrescroll::MINIONS);
}

void MinionsViewPopup::OnRemovePeople(const EventData& ed) {
    if (PeopleProxy::RemovesPerson(ed, peopleUid)) Hide();
}

// One method for both directions keeps the two subscriptions paired.
void MinionsViewPopup::Listen(bool start) {
    PeopleProxy::instance().Listen(start, PeopleProxy::EVENT_REMOVE_PEOPLE, {this, &MinionsViewPopup::OnRemovePeople});
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &MinionsViewPopup::OnTick});
}

void MinionsViewPopup::Hide() {
    DefaultPopup::Hide();
    // Listening ends before the uid is reset, since a tick with uid -1 would find nobody and log
    // an error.
    Listen(false);
    portrait.Hide();
    peopleUid = -1;
    peopleTrans = nullptr;
}

}  // namespace Vornhollow
