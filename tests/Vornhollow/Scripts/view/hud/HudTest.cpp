/*
 * Runs the bars and the city list over a city of three buildings and one bench, and checks what
 * the views show after the model changes. A test writes to the proxies or runs a command, lets the
 * change reach the views through an event, a tick or a direct call, and then reads labels and
 * active flags. Which of these a view waits for is part of what is tested: the counters and the
 * inventory badge need a tick, while the utilities badge and the building strip react to the
 * change itself. Frames are run only where something moves or must be laid out.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/UnlockCityCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/hud/BottomNavMediator.h"
#include "Vornhollow/Scripts/view/hud/DoubleCashBoosterButton.h"
#include "Vornhollow/Scripts/view/hud/MainNavButton.h"
#include "Vornhollow/Scripts/view/hud/SubNavButton.h"
#include "Vornhollow/Scripts/view/hud/TopBarMediator.h"
#include "Vornhollow/Scripts/view/hud/TopRightMediator.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "Vornhollow/Scripts/view/popups/SelectCityPopup.h"
#include "Vornhollow/Scripts/view/popups/SelectCityRow.h"
#include "Vornhollow/TestContent.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Translations.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/TouchCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// The bars over the city and the city selection, as their screen files build them, over a small city.
namespace Vornhollow {
namespace {

using test::Frames;

// The open district "First" holds home (uid 1), shop (uid 2) and bench (uid 1 among the street
// elements); hotel stands in "Next", which is still closed. Tests refer to them by these uids as
// well as by the pointers.
class HudTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // A fatal failure here ends SetUp, and googletest then skips the test body, so the
        // pointers that are still null are not used.
        ASSERT_TRUE(UseTestContent());
        mw::SceneFiles::Build("screens/hud/Hud.xml");
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        home = &AddBuilding(1, BuildingOperation::RESIDENTS);
        shop = &AddBuilding(2, BuildingOperation::STORE);
        bench = &AddStreetElement(1, MapElementType::BENCH);
        district = &AddDistrict("First", 1, 1, {home, shop}, {bench});
        hotel = &AddBuilding(3, BuildingOperation::HOTEL, 2, 2);
        District& next = AddDistrict("Next", 2, 2, {hotel});
        // Buildings and the bench are handed to their proxies before the districts that refer to
        // them.
        LoadCity({home, shop, hotel});
        StreetProxy::instance().AddSE(bench);
        LoadDistricts({district, &next});
        Frames(1);
        // The payload 1 starts the mediators and 0 stops them, as on a city change. One frame runs
        // before the event and one after it, so tests begin with started bars.
        ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
        Frames(1);
    }
    // None of the steps is checked, so name must be a direct child of HudCanvas that carries a T.
    template <class T>
    static T& View(const char* name) {
        return *mw::SceneManager::active().FindRoot("HudCanvas")->Find(name)->GetComponent<T>();
    }
    static std::string Text(const mw::Ref<mw::Label>& label) { return label->text(); }
    // Stands in for the game's clock: values written straight into the player's data reach the
    // counters only with this event.
    static void Tick() { ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK); }
    // A camera looking down at the origin, for the presses that move it.
    static mw::GameObject& AddCamera() {
        auto& eye = mw::GameObject::Create("Main Camera");
        // From a height of 60 and 60 back, a pitch of 45 degrees drops 60 over 60 forward, so the
        // view's centre meets the ground at (0, 0, 0).
        eye.transform().SetLocalPosition({0, 60, -60});
        eye.transform().SetLocalEulerAngles({45, 0, 0});
        auto& screen = ScreenProxy::instance();
        // The presses find the camera through ScreenProxy, so creating the object alone would not
        // be enough.
        screen.mainCamera = mw::Ref(&eye.AddComponent<mw::Camera>());
        screen.mtc = mw::Ref(&eye.AddComponent<mw::TouchCamera>());
        return eye;
    }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingReferences* home = nullptr;
    BuildingReferences* shop = nullptr;
    BuildingReferences* hotel = nullptr;
    StreetElement* bench = nullptr;
    District* district = nullptr;
};

TEST_F(HudTest, TheCountersShowGemsCashAndIdleIncomeInTheirShortForms) {
    auto& top = View<TopBarMediator>("TopBar");
    struct Case {
        float gems, cash, idle;
        const char *gemsText, *cashText, *idleText;
    };
    // The pairs sit on either side of the limits: 100000 gems turn into "99k+" while 99999 are
    // still written out, and 12345 is cut to "12k" while 9999.5 rounds up to "10,000" and keeps
    // the long form.
    for (const Case& c : {Case{100000, 500, 12345, "99k+", "500", "12k/min"},
                          Case{99999, 2500000, 9999.5f, "99,999", "2.5M", "10,000/min"}}) {
        player.playerData->hardCurrency = c.gems;
        player.GetCityPlayerData()->softCurrency = c.cash;
        player.GetCityPlayerData()->idleSoftCurrency = c.idle;
        Tick();
        EXPECT_EQ(Text(top.hcText), c.gemsText);
        EXPECT_EQ(Text(top.scText), c.cashText);
        EXPECT_EQ(Text(top.idleScText), c.idleText);
    }
}

TEST_F(HudTest, CashAndIncomeBelowOneShowZeroRatherThanAnOldValue) {
    auto& top = View<TopBarMediator>("TopBar");
    // Larger values are shown first, so a counter that skipped its update for small ones would be
    // caught with its old text.
    player.GetCityPlayerData()->softCurrency = 500;
    player.GetCityPlayerData()->idleSoftCurrency = 300;
    Tick();
    player.GetCityPlayerData()->softCurrency = 0;
    // Half a unit must be cut down to 0 and not rounded up to 1.
    player.GetCityPlayerData()->idleSoftCurrency = 0.5f;
    Tick();
    EXPECT_EQ(Text(top.scText), "0");
    EXPECT_EQ(Text(top.idleScText), "0/min");
}

TEST_F(HudTest, HidingTheInterfaceHidesEveryBarAndShowingBringsThemBack) {
    auto& screen = ScreenProxy::instance();
    // The order matters further down, where index 2 is the bottom bar and index 0 the top bar.
    const std::vector<mw::GameObject*> bars = {View<TopBarMediator>("TopBar").content.TryGet(),
                                               View<TopRightMediator>("TopRight").content.TryGet(),
                                               View<BottomNavMediator>("BottomNav").content.TryGet()};
    screen.HideUi(true);
    for (auto* bar : bars) EXPECT_FALSE(bar->activeSelf()) << bar->name();
    screen.HideUi(false);
    for (auto* bar : bars) EXPECT_TRUE(bar->activeSelf()) << bar->name();
    // This event concerns the bottom bar alone, which is why the top bar must stay visible.
    screen.TriggerEvent(ScreenProxy::EVENT_HIDE_BOTTOM_NAV_UI, 1);
    EXPECT_FALSE(bars[2]->activeSelf());
    EXPECT_TRUE(bars[0]->activeSelf());
}

TEST_F(HudTest, TheBuildingsEntryListsWhatIsLeftAndASecondPressClosesIt) {
    auto& nav = View<BottomNavMediator>("BottomNav");
    // Far more than any price here, so the purchase cannot fail for lack of cash.
    player.GetCityPlayerData()->softCurrency = 1e9f;
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    auto& screen = ScreenProxy::instance();
    screen.ShowMainNavElement(ScreenProxy::NAV_BUILDING);
    EXPECT_EQ(nav.selectedIndex(), 0);
    // Home was the only RESIDENTS building, and the hotel's district is closed, so STORE is the
    // one kind left, with one building to buy.
    ASSERT_EQ(nav.subButtons().size(), 1u) << "the only home is bought and built";
    EXPECT_EQ(nav.subButtons()[0]->operation, BuildingOperation::STORE);
    EXPECT_EQ(nav.subButtons()[0]->numValue, 1);
    EXPECT_FALSE(nav.everythingBuiltText->gameObject().activeSelf());
    EXPECT_TRUE(nav.subElementContainer->activeSelf());

    // Pressing the entry that is already open closes it. The selection is held both by the
    // mediator and by ScreenProxy, and both must return to -1.
    screen.ShowMainNavElement(ScreenProxy::NAV_BUILDING);
    EXPECT_EQ(nav.selectedIndex(), -1);
    EXPECT_EQ(screen.CurrentMainNavIndex, -1);
    EXPECT_FALSE(nav.subElementContainer->activeSelf());
    EXPECT_TRUE(nav.subButtons().empty());

    screen.ShowMainNavElement(ScreenProxy::NAV_BUILDING);
    // The strip is open again at this point, so the stop has a selection to clear.
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 0);
    EXPECT_EQ(nav.selectedIndex(), -1) << "a city change leaves nothing selected";
    EXPECT_FALSE(nav.mainButtons()[0]->isSelected);
}

TEST_F(HudTest, TheStreetEntryOffersBenchesAndEverythingBuiltWhenNoneAreLeft) {
    auto& nav = View<BottomNavMediator>("BottomNav");
    auto& screen = ScreenProxy::instance();
    screen.ShowMainNavElement(ScreenProxy::NAV_STREET);
    ASSERT_EQ(nav.subButtons().size(), 1u);
    EXPECT_EQ(nav.subButtons()[0]->mtype, MapElementType::BENCH);
    // Building the only bench while the strip is open must empty it at once; no tick follows.
    StreetProxy::instance().ActivateStreetElement(true, 1);
    EXPECT_TRUE(nav.subButtons().empty());
    EXPECT_TRUE(nav.everythingBuiltText->gameObject().activeSelf());
    EXPECT_EQ(Text(nav.everythingBuiltText), "Everything here is built!");
}

TEST_F(HudTest, AnOpenStripListsTheKindsOfADistrictAsSoonAsItOpens) {
    AddCamera();
    auto& nav = View<BottomNavMediator>("BottomNav");
    player.GetCityPlayerData()->softCurrency = 1e9f;
    for (int uid : {1, 2}) BuyBuildingCmd().Run(uid, Currency::SOFT, false);
    auto& screen = ScreenProxy::instance();
    screen.ShowMainNavElement(ScreenProxy::NAV_BUILDING);
    // Checks the starting point, an empty strip with its message, so that the hotel found below
    // can only have come from opening the district.
    ASSERT_TRUE(nav.subButtons().empty());
    ASSERT_TRUE(nav.everythingBuiltText->gameObject().activeSelf());

    DistrictProxy::instance().UnlockDistrict(2, false);
    ASSERT_EQ(nav.subButtons().size(), 1u);
    EXPECT_EQ(nav.subButtons()[0]->operation, BuildingOperation::HOTEL);
    EXPECT_FALSE(nav.everythingBuiltText->gameObject().activeSelf());
}

TEST_F(HudTest, ThePointerOverTheMainButtonsGoesWithTheStrip) {
    auto& nav = View<BottomNavMediator>("BottomNav");
    auto& screen = ScreenProxy::instance();
    screen.ShowMainNavElement(ScreenProxy::NAV_STREET);
    EXPECT_TRUE(nav.arrowObj->activeSelf());
    // The second press closes the strip, and the arrow must go with it instead of pointing at
    // nothing.
    screen.ShowMainNavElement(ScreenProxy::NAV_STREET);
    EXPECT_FALSE(nav.subElementContainer->activeSelf());
    EXPECT_FALSE(nav.arrowObj->activeSelf());
}

TEST_F(HudTest, TheInventoryBadgeFollowsTheStockOnTheNextTick) {
    auto& nav = View<BottomNavMediator>("BottomNav");
    EXPECT_FALSE(nav.boostersBadge->activeSelf());
    player.AddKarmaBoosters(PlayerReward::KARMA_GAME_SPEED, 3);
    Tick();
    EXPECT_TRUE(nav.boostersBadge->activeSelf());
    EXPECT_EQ(Text(nav.boostersBadgeText), "3");
    // Takes out exactly the three that went in. At zero the badge disappears rather than showing
    // "0" or the last count.
    player.DecrementKarmaBooster(PlayerReward::KARMA_GAME_SPEED, 3);
    Tick();
    EXPECT_FALSE(nav.boostersBadge->activeSelf()) << "an empty inventory shows no stale count";
}

TEST_F(HudTest, TheUtilitiesBadgeCountsTheServicesWithAnIncidentAsSoonAsOneOpens) {
    auto& nav = View<BottomNavMediator>("BottomNav");
    auto& services = CHFProxy::instance();
    services.ReadData(0, std::nullopt);
    EXPECT_FALSE(nav.utilitiesBadge->activeSelf());
    // The incident enters the service's list before the event is sent, because the badge is
    // counted from the lists while the event is being handled.
    const auto open = [&services](CHFType type, int buildingUid) {
        auto incident = std::make_shared<CHFOccurrence>();
        incident->buildingUid = buildingUid;
        services.EnableCHF(type).occurrencies.push_back(incident);
        services.TriggerEvent(CHFProxy::EVENT_OCCURRENCE_ADDED, *incident);
    };
    // Crime holds two incidents and fire one, so a count of incidents would give 3 where the badge
    // must say 2.
    open(CHFType::CRIME, 1);
    open(CHFType::CRIME, 2);
    open(CHFType::FIREEMERGENCY, 3);
    EXPECT_TRUE(nav.utilitiesBadge->activeSelf()) << "no tick needed";
    EXPECT_EQ(Text(nav.utilitiesBadgeText), "2") << "two services, not three incidents";
    services.GetCHFDataByType(CHFType::CRIME)->occurrencies.clear();
    services.GetCHFDataByType(CHFType::FIREEMERGENCY)->occurrencies.clear();
    // The payload is a blank occurrence: the badge must recount the lists, which are already
    // empty, and not rely on what the event carries.
    services.TriggerEvent(CHFProxy::EVENT_OCCURRENCE_REMOVED, CHFOccurrence{});
    EXPECT_FALSE(nav.utilitiesBadge->activeSelf());
    // CHFProxy is a single shared instance, so the test ends by having it read anew instead of
    // leaving its own services loaded.
    services.ReadData(-1, std::nullopt);
}

TEST_F(HudTest, ADisabledMainButtonOnlyShakesAndEnablingItOpensItsEntryAgain) {
    auto& nav = View<BottomNavMediator>("BottomNav");
    auto& screen = ScreenProxy::instance();
    screen.EnableNavButton(ScreenProxy::NAV_STREET, false);
    // The street entry has index 1 among the main buttons, the same number selectedIndex() gives
    // once it is open.
    MainNavButton& street = *nav.mainButtons()[1];
    EXPECT_TRUE(street.disabledState);
    // The press must not get through to the selection, so the index stays at -1 until the button
    // is enabled again.
    street.OnClick();
    EXPECT_EQ(nav.selectedIndex(), -1);
    screen.EnableNavButton(ScreenProxy::NAV_STREET, true);
    street.OnClick();
    EXPECT_EQ(nav.selectedIndex(), 1);
}

TEST_F(HudTest, TheMoodButtonComesWithTheSixthBuildingInTheFirstDistrict) {
    auto& top = View<TopRightMediator>("TopRight");
    std::vector<BuildingReferences*> more;
    for (int uid = 3; uid <= 6; ++uid) {
        more.push_back(&AddBuilding(uid, BuildingOperation::RESIDENTS));
        BuildingProxy::instance().AddBuilding(more.back());
    }
    // Stops one short of the limit, so the expectations on both sides of it pin the number down to
    // six.
    for (int uid = 1; uid <= 5; ++uid) BuildingProxy::instance().ActivateBuilding(uid);
    EXPECT_FALSE(top.satisfactionButton->activeSelf()) << "five buildings";
    BuildingProxy::instance().ActivateBuilding(6);
    EXPECT_TRUE(top.satisfactionButton->activeSelf()) << "the purchase itself shows it";
    EXPECT_FALSE(top.changeCityButton->activeSelf()) << "the first city below district 8 offers no change";
    EXPECT_FALSE(top.changeCityButtonArrow->activeSelf()) << "no arrow without its button";
    player.UnlockCity(2);
    // Opening the city does not redraw the button in this test, so the update is asked for by
    // hand.
    top.UpdateChangeCityButton();
    EXPECT_TRUE(top.changeCityButton->activeSelf()) << "an open second city stays reachable";
    // Showing the city list sets didShowCitySelect, and since that has not happened the arrow
    // still calls for attention.
    EXPECT_TRUE(top.changeCityButtonArrow->activeSelf()) << "the list was never shown";
}

TEST_F(HudTest, EachPressOfAKindWalksTheCameraFromTheClosestOnInListOrder) {
    mw::GameObject& eye = AddCamera();
    auto& screen = ScreenProxy::instance();
    // Four stores along x; nothing to hit under the screen's centre, so the origin is the focus centre.
    shop->gameObject().transform().SetPosition({30, 0, 0});
    // The shop is already in the district at x = 30, so the list order becomes 30, 10, 50, 70. The
    // store closest to the centre is therefore the second in the list, which tells a walk in list
    // order from one by distance.
    for (const auto& [uid, x] : {std::pair{3, 10.0f}, {4, 50.0f}, {5, 70.0f}}) {
        auto& store = AddBuilding(uid, BuildingOperation::STORE);
        store.gameObject().transform().SetPosition({x, 0, 0});
        // A store has to be known both to the district and to BuildingProxy, so it is entered in
        // both.
        district->buildings.emplace_back(&store.gameObject());
        BuildingProxy::instance().AddBuilding(&store);
    }
    screen.ShowMainNavElement(ScreenProxy::NAV_BUILDING);
    SubNavButton* stores = nullptr;
    for (auto& button : View<BottomNavMediator>("BottomNav").subButtons())
        if (button->operation == BuildingOperation::STORE) stores = button.TryGet();
    ASSERT_NE(stores, nullptr);
    std::vector<float> seen;
    for (int press = 0; press < 4; ++press) {
        stores->OnPress();
        // Gives the camera time to arrive; a position read too early would be that of a camera
        // still on its way.
        Frames(45);
        seen.push_back(eye.transform().position().x);
    }
    // Only differences are compared, because the camera stands off from the store it looks at by
    // an offset that cancels out. The visits at 10, 50, 70 and 30 give steps of +40, +20 and -40.
    EXPECT_NEAR(seen[1] - seen[0], 40, 0.5f) << "closest (10), then the next in the list (50)";
    EXPECT_NEAR(seen[2] - seen[1], 20, 0.5f) << "then 70";
    EXPECT_NEAR(seen[3] - seen[2], -40, 0.5f) << "then round to the first in the list (30)";
}

TEST_F(HudTest, AKindWhoseLastBuildingIsStillGoingUpSaysSoWhenPressed) {
    AddCamera();
    BuildingProxy::instance().ActivateBuilding(2);
    // Ticks left over keep the store under construction: it is no longer for sale, but it still
    // has its button in the strip, now with the waiting picture.
    BuildingProxy::instance().GetActiveBuildingDataByUid(2)->tickLeftToBuild = 50;
    ScreenProxy::instance().ShowMainNavElement(ScreenProxy::NAV_BUILDING);
    const auto& buttons = View<BottomNavMediator>("BottomNav").subButtons();
    ASSERT_EQ(buttons.size(), 2u);
    SubNavButton& homes = *buttons[0];
    SubNavButton& stores = *buttons[1];
    ASSERT_TRUE(stores.waitImg->activeSelf()) << "the only store is going up";

    // Homes are pressed first because modalPopup is static: once the alert is up, the check for no
    // popup could not hold.
    homes.OnPress();
    EXPECT_EQ(DefaultPopup::modalPopup, nullptr) << "a home is still to buy";
    stores.OnPress();
    ASSERT_EQ(DefaultPopup::modalPopup, CommonAlertPopup::instance.TryGet());
    EXPECT_EQ(CommonAlertPopup::instance->desc->text(),
              "Every open district already has this kind of building. Open a new district to build more.");
}

TEST_F(HudTest, TheStripTitleGoesBackToItsOwnWhenThePickedKindSellsOut) {
    AddCamera();
    auto& nav = View<BottomNavMediator>("BottomNav");
    ScreenProxy::instance().ShowMainNavElement(ScreenProxy::NAV_BUILDING);
    ASSERT_EQ(nav.subButtons().size(), 2u);
    // Picking a kind replaces the strip's title with the name of that building, which is the state
    // the sale below has to undo.
    nav.subButtons()[1]->OnPress();
    EXPECT_EQ(Text(nav.selectedBuildingText), PresentationUtil::GetBuildingName(BuildingOperation::STORE));

    BuildingProxy::instance().ActivateBuilding(2);
    // No ticks left means finished. The event sent next is what makes the strip drop the store's
    // button, and the title must not go on naming a kind that is gone.
    BuildingProxy::instance().GetActiveBuildingDataByUid(2)->tickLeftToBuild = 0;
    BuildingProxy::instance().TriggerEvent(BuildingProxy::EVENT_BUILDING_COMPLETED, 2);
    ASSERT_EQ(nav.subButtons().size(), 1u) << "the only store is bought and built";
    EXPECT_EQ(Text(nav.selectedBuildingText), PresentationUtil::Trans("nav_building"));
}

TEST_F(HudTest, TheDoubleCashButtonCountsDownOnlyWhileTheVideoBoosterRunsAndIsShown) {
    DoubleCashBoosterButton& cash = *View<BottomNavMediator>("BottomNav").doubleCashButton;
    auto& screen = ScreenProxy::instance();
    auto& boosters = CashBoosterProxy::instance();
    boosters.ReadData(0, std::nullopt);
    screen.EnableNavButton(ScreenProxy::NAV_INDEX_DOUBLE_CASH_BOOSTER_BUTTON, true);
    ASSERT_TRUE(cash.content->activeSelf());
    // Gives the button's top offset and then its bottom offset. Without a countdown they are (-40,
    // 0) and with one (0, 40): both rise by 40, so the button keeps its height and makes room for
    // the bar beneath it.
    const auto edges = [&cash] { return std::pair{cash.button->offsetMax().y, cash.button->offsetMin().y}; };

    Tick();
    EXPECT_FALSE(cash.bar->activeSelf());
    EXPECT_EQ(edges(), std::pair(-40.0f, 0.0f)) << "the button takes the bar's place";

    auto& video = *boosters.GetDataById(CashBoosterProxy::VIDEO_BOOSTER_ID);
    video.startTimestamp = TimeUtil::CurrentSec() - 1;
    // Ninety seconds remain, and the expected text comes from the same formatter, so the test does
    // not depend on how a time is written.
    video.completedTimestamp = TimeUtil::CurrentSec() + 90;
    Tick();
    EXPECT_TRUE(cash.bar->activeSelf());
    EXPECT_EQ(edges(), std::pair(0.0f, 40.0f));
    // A copy of the text, so it still holds the old countdown when the label is compared with it
    // after the button is hidden.
    const std::string shown = cash.barTimer->text();
    EXPECT_EQ(shown, PresentationUtil::GetTime(90));

    screen.EnableNavButton(ScreenProxy::NAV_INDEX_DOUBLE_CASH_BOOSTER_BUTTON, false);
    // The end time is moved so that a label still being updated would change to 30 seconds and
    // give itself away.
    video.completedTimestamp = TimeUtil::CurrentSec() + 30;
    Tick();
    EXPECT_FALSE(cash.content->activeSelf());
    EXPECT_EQ(cash.barTimer->text(), shown) << "a hidden button is left alone";
    boosters.ReadData(-1, std::nullopt);
}

TEST_F(HudTest, TheBottomBarRisesByTheSafeAreaFromWhereItWasLaidOut) {
    auto& nav = View<BottomNavMediator>("BottomNav");
    const auto& rect = *nav.content->GetComponent<mw::RectTransform>();
    const auto& canvas = *nav.gameObject().GetComponentInParent<mw::Canvas>();
    // Takes the bottom inset off the bar's present offset, which leaves the height it was laid out
    // at. It must be 0 whatever the inset, so the bar is raised by exactly one inset.
    const auto above = [&] { return rect.offsetMin().y - canvas.SafeInsets()[1]; };
    EXPECT_FLOAT_EQ(above(), 0) << "the bar's laid-out bottom, raised by the inset at start";
    const float before = canvas.SafeInsets()[1];
    // The safe area now begins 90 pixels above the bottom edge and ends 90 below the top, since
    // 1920 - 1830 = 90.
    mw::Screen::Set(1080, 1920, 1, {{0, 90}, {1080, 1830}});
    Frames(1);
    // If the inset had not changed, the expectations below would hold for a bar that ignores it.
    ASSERT_NE(canvas.SafeInsets()[1], before);
    auto& screen = ScreenProxy::instance();
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_SIZE_CHANGE);
    // The same size is announced twice. A bar that added the inset to its current place, not to
    // the laid-out one, would now stand one inset too high.
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_SIZE_CHANGE);
    EXPECT_FLOAT_EQ(above(), 0) << "a second change does not raise it again";
    mw::Screen::Set(1080, 1920);
    Frames(1);
    // The window changes once more, so the bar has to follow the inset in the other direction too.
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_SIZE_CHANGE);
    EXPECT_FLOAT_EQ(above(), 0);
}

class CitySelectionTest : public HudTest {
protected:
    // Looks the row up anew at each call, so a test sees the list as it stands after a redraw. The
    // list must have been shown first, and at() throws for an index beyond its end.
    SelectCityRow& Row(int city) { return *SelectCityPopup::instance->shownRows().at(city); }
};

TEST_F(CitySelectionTest, EachRowShowsWhatItsCityAllows) {
    // City 1 is open and finished, which puts a different case in each row: 0 is the current city,
    // 1 can be switched to, 2 can be opened by progress, 3 still offers gems and 4 is under
    // development.
    player.UnlockCity(1);
    player.GetCityPlayerData(1)->builtProgress = 1;
    SelectCityPopup::instance->Show();
    ASSERT_EQ(SelectCityPopup::instance->shownRows().size(), 5u);
    EXPECT_TRUE(player.playerData->didShowCitySelect);

    SelectCityRow& current = Row(0);
    EXPECT_FALSE(current.switchButton->activeSelf());
    EXPECT_FALSE(current.idleObj->activeSelf());
    EXPECT_TRUE(current.sizeBig());

    SelectCityRow& other = Row(1);
    EXPECT_TRUE(other.switchButton->activeSelf());
    EXPECT_EQ(Text(other.titleText), "Decopolis (100%)");

    SelectCityRow& next = Row(2);
    EXPECT_TRUE(next.lockObj->activeSelf());
    EXPECT_TRUE(next.unlockByProgressButton->activeSelf());
    // With the city before at 100% the progress button is enough, so gems are not asked for.
    EXPECT_FALSE(next.unlockByHCButton->activeSelf()) << "the city before is finished";
    EXPECT_EQ(Text(next.unlockByProgressTitle), "Progress: 100%");

    SelectCityRow& last = Row(3);
    EXPECT_TRUE(last.unlockByHCButton->activeSelf());

    SelectCityRow& future = Row(4);
    EXPECT_TRUE(future.lockObj->activeSelf());
    EXPECT_TRUE(future.underDevButton->activeSelf());
    EXPECT_FALSE(future.switchButton->activeSelf());
    EXPECT_FALSE(future.unlockButtons->activeSelf());
}

TEST_F(CitySelectionTest, TooFewGemsShakeTheRowAndEnoughOpenTheCityInPlace) {
    std::vector<int> toasts;
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SHOW_POPUP_TOAST,
                                           [&toasts](const EventData&) { toasts.push_back(1); });
    SelectCityPopup::instance->Show();
    // Nine gems are one short of what city 1 costs and ten are enough, so the two tries lie on
    // either side of the price.
    player.playerData->hardCurrency = 9;
    Row(1).OnButtonUnlockByCurrency();
    EXPECT_TRUE(player.GetCityPlayerData(1)->isLocked);
    EXPECT_EQ(toasts.size(), 1u) << "the missing gems toast";

    player.playerData->hardCurrency = 10;
    Row(1).OnButtonUnlockByCurrency();
    EXPECT_FALSE(player.GetCityPlayerData(1)->isLocked);
    EXPECT_TRUE(Row(1).switchButton->activeSelf()) << "the row is redrawn as an open city";
    EXPECT_FALSE(Row(1).lockObj->activeSelf());
    // Opening a city does not move the player there: city 0 stays the current one.
    EXPECT_EQ(player.GetCityIndex(), 0);
    Frames(40);
    EXPECT_TRUE(Row(1).checkMarkCenter->activeSelf()) << "the big check mark plays";
}

TEST_F(CitySelectionTest, ReopeningTheListKeepsItLive) {
    SelectCityPopup::instance->Show();
    SelectCityPopup::instance->Show();
    player.playerData->hardCurrency = 10;
    // The unlock goes through the command and not through the row, so the row can only change if
    // the popup is still listening after its second Show().
    UnlockCityCmd().RunByCurrency(1);
    EXPECT_TRUE(Row(1).switchButton->activeSelf()) << "the second show still hears the unlock";
}

}  // namespace
}  // namespace Vornhollow
