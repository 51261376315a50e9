/*
 * Follows an incident from the tap on its building to its end by cash, by video or by countdown,
 * and the service cars from purchase to their effect on the service's value. The fixture buys a
 * home and a police station, finishes both at once, and builds the real popups, so the tests press
 * actual buttons and read actual texts. Incidents and cars live in the shared CHFProxy, money and
 * the pending video reward in PlayerProxy, and commands connect them to the popups. Popups are
 * reached through static handles, which have to be reset around each test.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpCommonBuildingImprovementCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/BuyCarCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/EndOccuranceCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/ShowChfBuildingPopupCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/CHFOccurrence.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/view/common/CommonAlertButton.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingRows.h"
#include "Vornhollow/Scripts/view/services/CHFObserverMediator.h"
#include "Vornhollow/ServerLogLines.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

// The incidents of the city services as the player meets them, and the service cars bought for gems.
namespace Vornhollow {
namespace {

using enum BuildingOperation;
using CHFType::CRIME;

class ServiceIncidents : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        CHFProxy::instance().ReadData(0, std::nullopt);
        LogProxy::instance().ReadData();
        home = &AddBuilding(1, RESIDENTS);
        police = &AddBuilding(2, POLICEDEP);
        District& first = AddDistrict("First", 1, 1, {home, police});
        // Stays locked until a test unlocks it, because reaching level 6 changes which buttons the
        // incident alert offers.
        District& sixth = AddDistrict("Sixth", 6, 6, {});
        LoadCity({home, police});
        LoadDistricts({&first, &sixth});
        player.GetCityPlayerData()->softCurrency = 1e9f;
        BuyBuildingCmd().Run(home->uid, Currency::SOFT, false);
        BuyBuildingCmd().Run(police->uid, Currency::SOFT, false);
        // Filled up again after the two purchases, so that their price does not matter to the
        // tests.
        player.GetCityPlayerData()->softCurrency = 1e9f;
        player.playerData->hardCurrency = 1000;
        // Ends the construction of both buildings without running ticks. The service value is
        // computed after this, so that it is based on finished buildings.
        for (int uid : {home->uid, police->uid})
            BuildingProxy::instance().GetActiveBuildingDataByUid(uid)->tickLeftToBuild = 0;
        UpdateCHFValueCmd().Run();

        // These handles are static and outlive a test, so they are emptied before new popups are
        // built.
        DefaultPopup::modalPopup = {};
        CommonAlertPopup::instance = {};
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        // Dropped after the root has changed and before the build, so that the screen is read from
        // the test content and not from an earlier load.
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        // One frame passes before the popup's handle is required to be set by the assertion below.
        mw::Engine::Frame(1.0 / 30, 0, 0, 0);
        ASSERT_TRUE(CommonAlertPopup::instance);
    }
    // Empties the handles before the base fixture takes the city down, so that none refers to a
    // popup of a finished test.
    void TearDown() override {
        DefaultPopup::modalPopup = {};
        CommonAlertPopup::instance = {};
        CityTest::TearDown();
    }

    // Puts the incident straight into the service's list without raising the added event. The list
    // holds it by shared pointer, so the returned reference stays valid when the list grows, for
    // as long as the entry remains in it.
    CHFOccurrence& OpenIncident(int ticksLeft = 300) {
        auto& crime = *services.GetCHFDataByType(CRIME);
        crime.occurrencies.push_back(std::make_shared<CHFOccurrence>(
            CHFOccurrence{.uid = 1, .ticksLeft = ticksLeft, .buildingUid = home->uid, .textId = 4}));
        return *crime.occurrencies.back();
    }
    CommonAlertPopup& alert() { return *CommonAlertPopup::instance; }
    // True when the alert is the popup that is currently modal, not merely when it exists. Two
    // empty handles would compare equal as well, which is why SetUp insists on an instance.
    bool AlertShown() { return DefaultPopup::modalPopup == CommonAlertPopup::instance.TryGet(); }
    static bool Shown(const mw::Ref<CommonAlertButton>& button) { return button->gameObject().activeSelf(); }
    // Calls the click handlers directly, so it would work on a hidden button too; check Shown
    // where visibility matters.
    static void Press(const mw::Ref<CommonAlertButton>& button) {
        button->GetComponent<mw::Button>()->onClick.Invoke();
    }

    PlayerProxy& player = PlayerProxy::instance();
    CHFProxy& services = CHFProxy::instance();
    BuildingReferences* home = nullptr;
    BuildingReferences* police = nullptr;
};

TEST_F(ServiceIncidents, ATapOnABuildingWithAnIncidentOpensItsAlertAndCashEndsItFromTheSixthDistrict) {
    CHFOccurrence& incident = OpenIncident();
    SelectBuildingCmd().Run(home->uid);
    ASSERT_TRUE(AlertShown());
    EXPECT_TRUE(alert().imagePolice->activeSelf());
    EXPECT_TRUE(Shown(alert().buttonVid));
    EXPECT_TRUE(Shown(alert().buttonText)) << "below the sixth district the department is offered";
    EXPECT_FALSE(Shown(alert().buttonSc));

    DistrictProxy::instance().UnlockDistrict(6, false);
    // Selecting the building again fills the alert anew; its choice of buttons depends on the
    // district level at that time.
    SelectBuildingCmd().Run(home->uid);
    ASSERT_TRUE(Shown(alert().buttonSc));
    EXPECT_FALSE(Shown(alert().buttonText));
    const CurrencyData price = BalancingUtils::instance().GetRemoveOccurranceCosts(home->uid);
    ASSERT_GT(price.value, 0);

    // One below the price is the nearest refusal, and the exact price further down is the nearest
    // success, which must leave a balance of 0.
    player.GetCityPlayerData()->softCurrency = price.value - 1;
    Press(alert().buttonSc);
    EXPECT_TRUE(AlertShown()) << "short of cash: the alert stays";
    EXPECT_EQ(incident.ticksLeft, 300);

    player.GetCityPlayerData()->softCurrency = price.value;
    Press(alert().buttonSc);
    EXPECT_FALSE(AlertShown());
    // Paying sets the countdown to 0 and leaves the entry in the list, so the reference is still
    // good to read here.
    EXPECT_EQ(incident.ticksLeft, 0) << "the next tick ends it";
    EXPECT_EQ(player.SoftCurrency(), 0);
    // One line for two presses: the press that was refused for lack of cash logs nothing.
    EXPECT_EQ(ServerLogLines("endoccurancy"), std::vector<std::string>{"endoccurancy;SOFT>"});
}

TEST_F(ServiceIncidents, TheAlertClosesWhenTheIncidentsCountdownRunsOut) {
    CHFOccurrence& incident = OpenIncident();
    SelectBuildingCmd().Run(home->uid);
    ASSERT_TRUE(AlertShown());
    incident.ticksLeft = 0;
    // The alert notices the end of the incident in its own tick, which is called by hand here.
    alert().OnTick({});
    EXPECT_FALSE(AlertShown());
}

TEST_F(ServiceIncidents, TheVideoRewardEndsTheIncidentOfTheBuildingItWasRequestedFor) {
    CHFOccurrence& incident = OpenIncident();
    const int videosBefore = player.playerData->totalVideosWatched;
    // Stores what the video is for, including the building. RunByVideo reads this request and
    // clears it, so one request pays out once.
    player.RequestVideoRewardDebug("CHF", PlayerReward::CHF_OCCURANCIES, home->uid);
    EndOccuranceCmd().RunByVideo(true, false);
    EXPECT_EQ(incident.ticksLeft, 0);
    EXPECT_EQ(player.playerData->totalVideosWatched, videosBefore + 1);
    EXPECT_EQ(player.currentVideoReward, PlayerReward::UNDEFINED);
    EXPECT_EQ(ServerLogLines("endoccurancy"), std::vector<std::string>{"endoccurancy;video>"});

    // Given a new countdown, so that a second payout without a request would be seen as a drop to
    // 0.
    incident.ticksLeft = 300;
    LogCapture log;
    EndOccuranceCmd().RunByVideo(true, false);
    EXPECT_EQ(log.errors, std::vector<std::string>{"EndOccuranceCmd requestAdData not set"});
    EXPECT_EQ(incident.ticksLeft, 300);

    player.RequestVideoRewardDebug("CHF", PlayerReward::CHF_OCCURANCIES, home->uid);
    // A failed video also uses up the request, but leaves the countdown alone and opens the alert
    // with the report.
    EndOccuranceCmd().RunByVideo(false, true);
    EXPECT_TRUE(AlertShown()) << "the failed video is reported";
    const auto& lines = LogProxy::instance().ldata->newMsg;
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& l) { return l.ends_with(";completevidrewardfailchf>"); }),
        1);
    EXPECT_EQ(incident.ticksLeft, 300);
    EXPECT_EQ(player.currentVideoReward, PlayerReward::UNDEFINED);
}

TEST_F(ServiceIncidents, AnIncidentPausesItsBuildingWhichResumesOnlyWhenItsUtilitiesAreCovered) {
    auto& observer = mw::GameObject::Create("CHFObserver").AddComponent<CHFObserverMediator>();
    // Starts the observer listening. From here the two occurrence events alone pause and resume
    // the building; the incident is never put into the service's list.
    observer.OnStartUpMediator(true);
    BuildingData& record = *BuildingProxy::instance().GetActiveBuildingDataByUid(home->uid);
    const auto incident = std::make_shared<CHFOccurrence>(CHFOccurrence{.uid = 1, .buildingUid = home->uid});

    services.TriggerEvent(CHFProxy::EVENT_OCCURRENCE_ADDED, incident);
    EXPECT_TRUE(record.paused);
    EXPECT_FALSE(record.autoPaused);

    const auto uses = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(home->uid);
    // Worked out before the removal event, because a building that resumes may itself change what
    // is available. An empty list means that nothing is lacking.
    const bool covered = ResourceProxy::instance().HasNotEnoughAvailableForTick(uses).empty();
    services.TriggerEvent(CHFProxy::EVENT_OCCURRENCE_REMOVED, incident);
    EXPECT_EQ(record.paused, !covered);

    observer.OnStartUpMediator(false);
    services.TriggerEvent(CHFProxy::EVENT_OCCURRENCE_ADDED, incident);
    EXPECT_EQ(record.paused, !covered) << "no longer listening after the city's views stop";
}

TEST_F(ServiceIncidents, SixServiceCarsAreBoughtForRisingGemsAndASeventhIsRefusedWithoutCharge) {
    std::vector<float> prices;
    // Starts with the value before the first car, so the last entry is compared with a service
    // without cars.
    std::vector<float> values{services.GetCHFValue(CRIME)};
    for (int car = 1; car <= 6; ++car) {
        const float before = player.HardCurrency();
        BuyCarCmd().RunForCHF(CRIME);
        prices.push_back(before - player.HardCurrency());
        values.push_back(services.GetCHFValue(CRIME));
    }
    // The step between prices grows by one each time: 1, then +1, +2, +3, +4 and +5 up to 16.
    // Together that is 41 of the 1000 gems from SetUp, so money is not what stops the seventh car.
    EXPECT_EQ(prices, (std::vector<float>{1, 2, 4, 7, 11, 16}));
    EXPECT_EQ(services.GetCHFDataByType(CRIME)->totalCars, 6);
    EXPECT_LE(values.back(), values.front()) << "the cars lower the service's value";
    EXPECT_EQ(ServerLogLines("buycar_chf"),
              (std::vector<std::string>{"buycar_chf;1>", "buycar_chf;2>", "buycar_chf;4>", "buycar_chf;7>",
                                        "buycar_chf;11>", "buycar_chf;16>"}));

    LogCapture log;
    const float before = player.HardCurrency();
    BuyCarCmd().RunForCHF(CRIME);
    EXPECT_EQ(player.HardCurrency(), before);
    EXPECT_EQ(log.errors.back(), "BuyCarCmd cant add cars");

    // Takes the cars away again, so that the empty purse and not the limit of six is the reason
    // for the refusal.
    services.GetCHFDataByType(CRIME)->totalCars = 0;
    player.playerData->hardCurrency = 0;
    BuyCarCmd().RunForCHF(CRIME);
    EXPECT_EQ(services.GetCHFDataByType(CRIME)->totalCars, 0);
    EXPECT_EQ(log.errors.back(), "BuyCarCmd not enough cash");
}

TEST_F(ServiceIncidents, TheDepartmentPopupsCarRowShowsTheEffectOfTheNextCarAfterEachPurchase) {
    ASSERT_TRUE(CHFBuildingPopup::instance);
    ShowChfBuildingPopupCmd().Run(CRIME);
    CHFBuildingPopup& popup = *CHFBuildingPopup::instance;
    ASSERT_EQ(DefaultPopup::modalPopup.TryGet(), &popup);
    CHFBuildingCarsRow& row = *popup.carsRow;
    // Works out the expected text from the current state at each call: the present value less the
    // value with one more car. A fall is shown with a minus sign, and no fall as +/-.
    const auto nextCarEffect = [&] {
        const float withOneMore = BalancingUtils::instance().CalculateCHFValue(
            CRIME, BuildingProxy::instance().GetActiveBuildingDataList(), 0, true);
        const float fall = services.GetCHFValue(CRIME) - withOneMore;
        return fall <= 0 ? std::string("+/-") : "-" + MathUtil::AbbriviatePercent(fall);
    };
    EXPECT_EQ(row.totalCarsText->text(), "0/6");
    EXPECT_EQ(row.addPercentText->text(), nextCarEffect());

    for (int car = 1; car <= 6; ++car) {
        row.OnBuyButton();
        EXPECT_EQ(row.totalCarsText->text(), std::to_string(car) + "/6");
        // After the sixth car there is no next one to compare with, so that state is checked after
        // the loop.
        if (car < 6) {
            EXPECT_EQ(row.addPercentText->text(), nextCarEffect()) << "after car " << car;
        }
    }
    EXPECT_FALSE(row.buyCarsButton->activeSelf());
    EXPECT_EQ(row.addPercentText->text(), "+/-");
    EXPECT_EQ(row.GetComponent<mw::RectTransform>()->sizeDelta.y, CHFBuildingCarsRow::kHeightAtMax);

    const float gems = player.HardCurrency();
    // Calls the handler although the button is hidden by now, so the limit has to hold in the
    // handler itself.
    row.OnBuyButton();
    EXPECT_EQ(player.HardCurrency(), gems) << "a seventh car only shakes the row";
}

TEST_F(ServiceIncidents, TheDepartmentPopupShowsOneFigurePerStaffLevelAndTheRateAsABar) {
    ShowChfBuildingPopupCmd().Run(CRIME);
    CHFBuildingPopup& popup = *CHFBuildingPopup::instance;
    // Counts the staff slots whose figure is switched on; the slots themselves exist whether or
    // not they are filled.
    const auto figures = [&] {
        int shown = 0;
        for (const auto& slot : popup.peopleButtons) shown += slot->presentIcon->gameObject().activeSelf() ? 1 : 0;
        return shown;
    };
    const int level = BuildingProxy::instance().GetActiveBuildingDataByUid(police->uid)->commonBuildingImprovedLevel;
    EXPECT_EQ(figures(), level);
    // The popup stays open and is not shown again, so the extra figure has to come from the
    // popup's reaction to the level-up.
    LevelUpCommonBuildingImprovementCmd().Run(police->uid);
    EXPECT_EQ(figures(), level + 1) << "a level-up refreshes the open popup";
    EXPECT_EQ(popup.rateRow->value->text(), CHFRateRow::RateText(services.GetCHFValue(CRIME)));

    // 45.6 percent is rounded to the nearest whole number, not cut off to 45.
    EXPECT_EQ(CHFRateRow::RateText(0.456f), "46%");
    // The inset is the empty part of a bar 360 wide: (1 - 0.456) * 360 = 195.84, and a full rate
    // leaves 0.
    EXPECT_FLOAT_EQ(CHFRateRow::BarInset(0.456f), 195.84f);
    EXPECT_FLOAT_EQ(CHFRateRow::BarInset(1), 0);
}

}  // namespace
}  // namespace Vornhollow
