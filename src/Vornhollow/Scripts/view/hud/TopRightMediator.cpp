/*
 * Keeps a set of city buttons in step with the player, district and building models, and opens the
 * popups behind them. OnStartUpMediator(true) shows the content, connects the listeners and runs
 * each update once. After that, model events refresh the city change and satisfaction buttons,
 * while screen ticks take the notch, Santa and minions updates in turn. The updates read the
 * models afresh instead of using the event's data, so repeating one does no harm. The tick
 * position, the last mood level and the purchase-listener flag live in the object and survive a
 * stop and a new start.
 */
#include "Vornhollow/Scripts/view/hud/TopRightMediator.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/cmd/economy/ShowSatisfactionPopupCmd.h"
#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/SelectCityPopup.h"
#include "Vornhollow/Scripts/view/popups/people/MinionsDescPopup.h"
#include "Vornhollow/Scripts/view/popups/people/MinionsViewPopup.h"
#include "Vornhollow/Scripts/view/popups/people/SantaInfoPopup.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(TopRightMediator);

// A stop hides the content and disconnects the listeners, then returns with the buttons left as
// they were. A start has to run the updates itself, because the events report changes and not the
// state the city is already in.
void TopRightMediator::OnStartUpMediator(bool start) {
    widget::Show(content, start);
    Listen(start);
    if (!start) return;
    // Taken before UpdateNotch below, which does nothing without the transform.
    if (auto* shown = content.TryGet()) contentTransform = mw::Ref(shown->GetComponent<mw::RectTransform>());
    UpdateChangeCityButton();
    UpdateNotch();
    UpdateSantaButton();
    UpdateMinionsButton();
    UpdateSatisfactionButton();
    // TODO(CommonTopRightOfferButton): topRightOfferButton.OnTick()
}

// Registers or removes the handlers with one flag, so every listener added on start is also
// dropped on stop. The purchase listeners depend on the district level as well and therefore need
// their own record of whether they are connected.
void TopRightMediator::Listen(bool start) {
    auto& screen = ScreenProxy::instance();
    screen.Listen(start, ScreenProxy::EVENT_HIDE_UI, {this, &TopRightMediator::OnHideUi});
    screen.Listen(start, ScreenProxy::EVENT_SCREEN_TICK, {this, &TopRightMediator::OnTick});
    auto& player = PlayerProxy::instance();
    player.Listen(start, PlayerProxy::EVENT_CHANGE_SATISFACTION_LEVEL,
                  {this, &TopRightMediator::OnSatisfactionChanged});
    player.Listen(start, PlayerProxy::EVENT_CITY_BUILT, {this, &TopRightMediator::OnCityProgress});
    DistrictProxy::instance().Listen(start, DistrictProxy::EVENT_UNLOCK_DISTRICT,
                                     {this, &TopRightMediator::OnCityProgress});
    // In the first district the mood button appears with the purchases; later it follows the mood alone.
    const bool purchases = start && DistrictProxy::instance().DistrictLevel() <= 1;
    // On stop, purchases is false, so the listeners are removed if they were added and left alone
    // if they never were. The level is read here and nowhere later, so a second district unlocked
    // while the view runs leaves them connected until the next call.
    if (purchases == listensToPurchases) return;
    StreetProxy::instance().Listen(purchases, StreetProxy::EVENT_ELEMENT_ACTIVATED,
                                   {this, &TopRightMediator::OnSatisfactionChanged});
    BuildingProxy::instance().Listen(purchases, BuildingProxy::EVENT_BUILDING_ACTIVATED,
                                     {this, &TopRightMediator::OnSatisfactionChanged});
    listensToPurchases = purchases;
}

// A value of 0 brings the content back; any other value hides it. The single buttons keep their
// own state underneath.
void TopRightMediator::OnHideUi(const EventData& ed) { widget::Show(content, ed.DataInt() == 0); }

// Spreads three updates over three ticks: counter 0 runs the notch, 1 Santa, 2 the minions, then
// (2 + 1) % 3 returns to 0. A change may thus take up to three ticks to show.
void TopRightMediator::OnTick(const EventData& /*ed*/) {
    static constexpr void (TopRightMediator::*kByTick[])() = {
        &TopRightMediator::UpdateNotch, &TopRightMediator::UpdateSantaButton, &TopRightMediator::UpdateMinionsButton};
    (this->*kByTick[tickCounter])();
    tickCounter = (tickCounter + 1) % 3;
    // TODO(CommonTopRightOfferButton): topRightOfferButton.OnTick()
}

// Insets the content's top edge by the first safe-area value and leaves the other three at 0.
// Repeating it from the tick lets the layout follow a changed safe area.
void TopRightMediator::UpdateNotch() {
    auto* rect = contentTransform.TryGet();
    if (!rect) return;
    RectTransformHelper::SetLRTB(*rect, 0, 0, GetSafeAreaSpaceForTopAndBottom()[0], 0);
}

// Any one of three conditions shows the button. With city index 0 and two cities unlocked it shows
// even below the district level for the city choice. The arrow further asks that the choice was
// not seen yet or that the current city is 100 percent built.
void TopRightMediator::UpdateChangeCityButton() {
    auto& player = PlayerProxy::instance();
    // Also with another city open: one bought for gems from a later city stays reachable from the first.
    const bool shown = DistrictProxy::instance().DistrictLevel() >= BalanceGlobals::DISTRICT_LEVEL_FOR_CITYSELECT ||
                       player.GetCityIndex() > 0 || player.GetTotalCitiesUnlocked() > 1;
    widget::Show(changeCityButton, shown);
    const CityPlayerData* city = player.GetCityPlayerData();
    // Without player data this is false, so the arrow then depends on the build progress alone.
    const bool notSeen = player.playerData && !player.playerData->didShowCitySelect;
    // The arrow points at the button, so it never shows without it.
    ShowArrow(shown && (notSeen || (city && city->GetBuildProgressPercent() == 100)));
}

// Can be called again while the arrow is already swinging, since each city progress event leads
// here.
void TopRightMediator::ShowArrow(bool show) {
    auto* arrow = changeCityButtonArrow.TryGet();
    if (!arrow) return;
    arrow->SetActive(show);
    auto* rect = arrow->GetComponent<mw::RectTransform>();
    // A second tween would start from wherever the arrow is in mid-swing and shift its resting
    // place, so a running one is left alone.
    if (!show || !rect || mw::Tweens::IsTweening(*arrow)) return;
    // A swing out and one back for each of the thousand loops.
    AnimateUtil::MoveAnchored(*rect, rect->anchoredPosition + mw::Vec2(kArrowSwing, 0), 1)
        .SetLoops(2 * kArrowLoops, mw::LoopType::Yoyo);
}

// All three conditions must hold. As the tick repeats the test, the button comes and goes with the
// month without a new start of the view.
void TopRightMediator::UpdateSantaButton() {
    const bool shown = DistrictProxy::instance().DistrictLevel() >= kSantaDistrictLevel &&
                       TimeUtil::LocalMonth() == kDecember &&
                       BuildingProxy::instance().CountBuildings(false) >= kSantaMinBuildings;
    widget::Show(santaBTN, shown);
}

// The level test is strict: level 8 is not enough and 9 is. Below that, one active booster from
// the list suffices, and once shown is true the remaining boosters are not asked.
void TopRightMediator::UpdateMinionsButton() {
    const auto& player = PlayerProxy::instance();
    bool shown = DistrictProxy::instance().DistrictLevel() > kMinionsDistrictLevel;
    for (PlayerReward booster : PlayerRewardUtil::MinionBoosters) shown = shown || player.BoosterIsActive(booster);
    widget::Show(minionsButton, shown);
}

// Hides the button below six activated buildings, otherwise sets the sprite for the current level
// and animates a change. While the button is hidden or its image is missing, the remembered level
// stays untouched.
void TopRightMediator::UpdateSatisfactionButton() {
    const int owned = BuildingProxy::instance().CountBuildingsActivated();
    mw::Log::Debug("TopRightMediator UpdateSatisfactionButton CountBuildingsActivated {}", owned);
    if (owned < kBuildingsForSatisfaction) return widget::Show(satisfactionButton, false);
    widget::Show(satisfactionButton, true);
    const int level = PlayerProxy::instance().GetSatisfactionLevel();
    auto* image = satisfactionImage.TryGet();
    if (!image) return;
    image->texture = PresentationUtil::GetHappinessSprite(level);
    // The first level shown has nothing to compare with, so it appears without animation. After -1
    // then 3, nothing moves; 3 then 4 animates, and so does 4 then 3, since the test is for a
    // difference and not for a rise.
    if (prevSatisfactionLevel != -1 && level != prevSatisfactionLevel)
        AnimateUtil::AnimateObjIncrease(image->gameObject());
    prevSatisfactionLevel = level;
}

void TopRightMediator::OnSatisfactionButton() { ShowSatisfactionPopupCmd().Run(); }

// Hides the arrow for now; the next UpdateChangeCityButton shows it again if its conditions still
// hold.
void TopRightMediator::OnChangeCityButton() {
    widget::Show(changeCityButtonArrow, false);
    SelectCityPopup::instance->Show();
}

void TopRightMediator::OnSantaInfoButton() {
    if (auto* popup = SantaInfoPopup::instance.TryGet()) popup->Show();
}

// Players who already have people of a minion type get the view of them, the others the
// description.
void TopRightMediator::OnMinionsButton() {
    if (PeopleProxy::instance().HasPeopleByType(PeopleTypeUtil::MinionTypes)) {
        if (auto* popup = MinionsViewPopup::instance.TryGet()) popup->Show(PeopleType::UNDEFINED);
        return;
    }
    if (auto* popup = MinionsDescPopup::instance.TryGet()) popup->Show();
}

// A popup plays the button's click as it opens; until these popups exist their buttons click by themselves.
void TopRightMediator::OnSettingsButton() {
    // TODO(SettingsPopup): SettingsPopup::instance->Show();
    SoundProxy::instance().PlayButton();
}

void TopRightMediator::OnStatusButton() {
    // TODO(CityOverviewPopup): CityOverviewPopup::instance->Show() while CurrentDistrictArrayPosition is -1, else
    // TODO(StatusPopupNew): StatusPopupNew::instance->Show(ScreenProxy::instance().CurrentDistrictArrayPosition);
    SoundProxy::instance().PlayButton();
}

}  // namespace Vornhollow
