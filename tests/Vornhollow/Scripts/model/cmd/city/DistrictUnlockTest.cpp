/*
 * Follows the opening of a district from counting the homes bought, through the free or paid
 * unlock, to the reward popup and its payment. The fixture loads three districts and builds the
 * real popup canvas, so commands, taps and buttons end in the same static popup instances the game
 * uses. BuyHomes sets how many homes are bought and how long they still build, which decides
 * whether the second district can open and whether that costs gems. Singletons and static popup
 * references outlive a single test, so they are reset around each one. Several tests also call
 * SetUp and TearDown themselves to start afresh for each case.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/UnlockDistrictCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSomethingOnMapCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"
#include "Vornhollow/Scripts/view/map/MarkerReference.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "Vornhollow/Scripts/view/popups/DistrictUnlockedPopup.h"
#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// A first district of three homes, a second that opens once they are bought, and a third after it; with the game's
// popup layer, so that the unlock reaches its reward popup.
namespace Vornhollow {
namespace {

class DistrictUnlock : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Tests that loop call SetUp again on the same fixture object. Without this the list would
        // grow to six entries, and BuyHomes would still pick the first three, which belong to the
        // earlier city.
        homes.clear();
        for (int uid : {1, 2, 3}) homes.push_back(&AddBuilding(uid, BuildingOperation::RESIDENTS));
        District& first = AddDistrict("First", 100, 1, homes);
        secondHome = &AddBuilding(4, BuildingOperation::RESIDENTS);
        second = &AddDistrict("Second", 200, 2, {secondHome});
        District& third = AddDistrict("Third", 300, 3, {});
        // The second district's home is left out of the loaded city. The test that expects its
        // marker loads the city again with it.
        LoadCity({homes[0], homes[1], homes[2]});
        LoadDistricts({&first, second, &third});
        MarkerProxy::instance().ReadData(0);

        // The popup references are static and may still point to objects of an earlier run.
        // Emptying them first means that the assertion at the end can hold only if this build has
        // set the instance.
        DefaultPopup::modalPopup = {};
        DistrictUnlockedPopup::instance = {};
        CommonAlertPopup::instance = {};
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        // One frame runs the newly built components before the instance is checked.
        mw::Engine::Frame(1.0 / 30, 0, 0, 0);
        ASSERT_TRUE(DistrictUnlockedPopup::instance);
    }
    // The static references are dropped before the base class takes the city down, so they do not
    // point to popups of a finished test.
    void TearDown() override {
        DefaultPopup::modalPopup = {};
        DistrictUnlockedPopup::instance = {};
        CommonAlertPopup::instance = {};
        CityTest::TearDown();
    }

    // Counting starts at the first home every time, so BuyHomes(3) after BuyHomes(2) covers the
    // first two again and still ends with three bought. It also resets their remaining ticks.
    // `count` may be at most 3, since the index is not checked.
    void BuyHomes(int count, int ticksToBuild = 0) {
        auto& buildings = BuildingProxy::instance();
        for (int i = 0; i < count; ++i) {
            buildings.ActivateBuilding(homes[static_cast<std::size_t>(i)]->uid);
            // This has to follow the activation, because the lookup finds only active buildings
            // and its result is used unchecked. With the default of 0 no construction is running.
            buildings.GetActiveBuildingDataByUid(homes[static_cast<std::size_t>(i)]->uid)->tickLeftToBuild =
                ticksToBuild;
        }
    }
    DistrictUnlockedPopup& popup() { return *DistrictUnlockedPopup::instance; }
    CommonAlertPopup& alert() { return *CommonAlertPopup::instance; }
    // Compares with whichever popup is modal now, so it turns false when the reward popup takes
    // the alert's place.
    bool AlertShown() { return DefaultPopup::modalPopup == CommonAlertPopup::instance.TryGet(); }
    /// A tap on the district's marker, behind a building, as the touch camera reports it.
    void TapMarker() {
        auto& marker = mw::GameObject::Create("background");
        auto& reference = marker.AddComponent<MarkerReference>();
        reference.type = MarkerType::DISTRICT;
        reference.uid = 200;
        reference.subType = 200;
        // The building comes first in the list and the marker second, so the command must look
        // past the first hit to find the marker.
        SelectSomethingOnMapCmd().Run(
            {mw::Ref<mw::GameObject>(&homes[0]->gameObject()), mw::Ref<mw::GameObject>(&marker)});
    }
    // Goes through the button's own click event, so the link from the button to the alert's
    // handler is tested as well.
    static void Press(const mw::Ref<CommonAlertButton>& button) {
        button->GetComponent<mw::Button>()->onClick.Invoke();
    }
    // Returns the live record, so a check after a command sees the new state. The uid must belong
    // to a loaded district, as the result of the lookup is not tested for null.
    const DistrictData& record(int uid) { return *DistrictProxy::instance().GetData(uid); }

    PlayerProxy& player = PlayerProxy::instance();
    std::vector<BuildingReferences*> homes;
    District* second = nullptr;
    BuildingReferences* secondHome = nullptr;
};

TEST_F(DistrictUnlock, TheNextDistrictCountsTheBuildingsBoughtBeforeIt) {
    BuyHomes(2);
    // The pair holds the number bought and the number needed: two of the first district's three
    // homes.
    EXPECT_EQ(UnlockDistrictUtils::GetNeededBuildingsToUnLockDistrict(200), (std::array<int, 2>{2, 3}));
    EXPECT_FALSE(UnlockDistrictUtils::CanUnlock(200));
    UnlockDistrictCmd().Run(200);
    EXPECT_TRUE(record(200).isLocked) << "refused while buildings are missing";

    // With all three homes bought, only 200 qualifies. 300 has to wait for 200, 100 is already
    // open, and the unknown uid 999 gives false like the others.
    BuyHomes(3);
    EXPECT_TRUE(UnlockDistrictUtils::CanUnlock(200));
    EXPECT_FALSE(UnlockDistrictUtils::CanUnlock(300)) << "only the next district, not the one after";
    EXPECT_FALSE(UnlockDistrictUtils::CanUnlock(100)) << "an open district opens no more";
    EXPECT_FALSE(UnlockDistrictUtils::CanUnlock(999));
}

TEST_F(DistrictUnlock, TheLongestConstructionIsTheFirstWithTheMostTicksLeft) {
    // Nothing has been bought yet, and 0 is the answer when there is no construction to name.
    EXPECT_EQ(UnlockDistrictUtils::GetBuildingUidWithHighestBuildTime(), 0);
    // All three get 300 ticks, then home 1 is set to 0. Homes 2 and 3 tie at 300, and 2 was bought
    // first.
    BuyHomes(3, 300);
    BuildingProxy::instance().GetActiveBuildingDataByUid(1)->tickLeftToBuild = 0;
    EXPECT_EQ(UnlockDistrictUtils::GetBuildingUidWithHighestBuildTime(), 2) << "a tie keeps the earlier purchase";
}

TEST_F(DistrictUnlock, OpeningIsFreeWithoutConstructionAndCostsGemsWhileOneRuns) {
    struct Case {
        int ticksLeft;
        float gems;
        bool opens;
        float gemsAfter;
    };
    // With no ticks left the district opens even at a balance of 0. With 300 ticks left the price
    // is 5 gems: a balance of 5 opens it and ends at 0, while 4 is refused and stays 4.
    for (const Case c : {Case{0, 0, true, 0}, Case{300, 5, true, 0}, Case{300, 4, false, 4}}) {
        SCOPED_TRACE(c.ticksLeft);
        // Every case gets its own city, since an opened district would spoil the next one. The
        // test framework also runs SetUp before the first case and TearDown after the last, so
        // both must stand being called twice in a row.
        SetUp();
        BuyHomes(3, c.ticksLeft);
        // Adding the difference brings the balance to exactly the case's gems, whatever the new
        // player started with.
        player.ChangeCurrency(c.gems - player.HardCurrency(), Currency::HARD);
        UnlockDistrictCmd().Run(200);
        EXPECT_EQ(!record(200).isLocked, c.opens);
        EXPECT_EQ(player.HardCurrency(), c.gemsAfter);
        EXPECT_EQ(popup().rewardPending(), c.opens);
        TearDown();
    }
}

TEST_F(DistrictUnlock, TheNewDistrictsBuildingsAreMarkedTwoSecondsAfterItOpens) {
    // The city is loaded again, now with the second district's home, so that building 4 exists
    // when the markers are placed.
    LoadCity({homes[0], homes[1], homes[2], secondHome});
    BuyHomes(3);
    UnlockDistrictCmd().Run(200);
    ASSERT_FALSE(record(200).isLocked);
    // At 30 frames a second, 55 frames are about 1.83 seconds and the ten that follow bring it to
    // 2.17, so the two checks lie on either side of the two seconds.
    test::Frames(55);
    EXPECT_FALSE(MarkerProxy::instance().markers.contains(4)) << "not while the unlock still plays";
    test::Frames(10);
    EXPECT_TRUE(MarkerProxy::instance().markers.contains(4)) << "the home of the new district is for sale";
}

TEST_F(DistrictUnlock, ATapOnTheMarkerSaysWhatIsMissingOrWaitsForTheBuilders) {
    auto& texts = mw::Translations::Get();
    texts.Clear();
    // A text with a placeholder lets the test read the missing number from the alert. Two of three
    // homes are bought, so %1 becomes 1.
    texts.Add("en", R"({"Alert": {"alert_cantunlock_district": "Build %1 more"}})", "en.json");
    texts.SetLanguage("en");
    // The balance is emptied so that the opening at the end can succeed only if it is free.
    player.ChangeCurrency(-player.HardCurrency(), Currency::HARD);
    BuyHomes(2);
    TapMarker();
    ASSERT_TRUE(AlertShown()) << "the marker wins over the building behind it";
    EXPECT_EQ(alert().desc->text(), "Build 1 more");
    EXPECT_TRUE(alert().buttonBuild->gameObject().activeSelf());
    texts.Clear();

    // Now nothing is missing but all homes are still under construction, so the same tap offers
    // the gem button instead of the build button.
    BuyHomes(3, 300);
    TapMarker();
    ASSERT_TRUE(AlertShown());
    EXPECT_TRUE(alert().buttonHc->gameObject().activeSelf()) << "open now, for gems";
    EXPECT_TRUE(record(200).isLocked);

    // The construction is ended by hand and one screen tick is sent, which is what makes the open
    // alert look at the remaining time again.
    for (auto* home : homes) BuildingProxy::instance().GetActiveBuildingDataByUid(home->uid)->tickLeftToBuild = 0;
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    EXPECT_FALSE(AlertShown()) << "the countdown's end closes the alert";
    EXPECT_TRUE(record(200).isLocked) << "and opens the district a second later";
    // At 30 frames a second this is about 1.33 seconds, enough to pass the one-second delay before
    // the district opens.
    test::Frames(40);
    EXPECT_FALSE(record(200).isLocked);
    EXPECT_EQ(player.HardCurrency(), 0) << "free: no construction runs any more";
    EXPECT_EQ(DefaultPopup::modalPopup, DistrictUnlockedPopup::instance);
}

TEST_F(DistrictUnlock, TheGemButtonOpensForExactlyThePriceOrShakes) {
    BuyHomes(3, 300);
    // The price for 300 ticks is 5 gems, so 4 is one short.
    player.ChangeCurrency(4 - player.HardCurrency(), Currency::HARD);
    TapMarker();
    Press(alert().buttonHc);
    EXPECT_TRUE(AlertShown()) << "too few gems: the alert stays";
    EXPECT_TRUE(record(200).isLocked);

    // The single missing gem is added while the alert is still open. The second press uses the
    // same alert without a new tap, so a refused press must leave it usable.
    player.ChangeCurrency(1, Currency::HARD);
    Press(alert().buttonHc);
    EXPECT_FALSE(record(200).isLocked);
    EXPECT_EQ(player.HardCurrency(), 0);
    EXPECT_EQ(DefaultPopup::modalPopup, DistrictUnlockedPopup::instance) << "the alert gave way to the reward";
}

// However the popup closes, even from outside by a resume or a city reset, the reward is paid, and only once.
TEST_F(DistrictUnlock, TheRewardIsPaidExactlyOnceHoweverThePopupCloses) {
    // Each entry closes the popup by another route. Hide and Quit do not go through a button
    // handler, so the payment cannot depend on a press.
    const std::vector<std::pair<std::string, std::function<void(DistrictUnlockedPopup&)>>> ways = {
        {"collect", [](DistrictUnlockedPopup& p) { p.OnCollect(); }},
        {"close button or back key", [](DistrictUnlockedPopup& p) { p.OnCloseButton(); }},
        {"resume or city reset", [](DistrictUnlockedPopup& p) { p.Hide(); }},
        {"quit", [](DistrictUnlockedPopup&) { mw::Engine::Quit(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        SetUp();
        BuyHomes(3);
        // The balances are read before the unlock. The homes have no ticks left, so the opening is
        // free and the differences checked below are the reward alone.
        const float cash = player.SoftCurrency();
        const float gems = player.HardCurrency();
        const int karma = player.GetKarma();
        UnlockDistrictCmd().Run(200);
        ASSERT_EQ(DefaultPopup::modalPopup, DistrictUnlockedPopup::instance);
        EXPECT_EQ(player.SoftCurrency(), cash) << "nothing is paid before the popup closes";

        close(popup());
        // Two more attempts to close a popup that is already closed. Either would pay again if the
        // pending reward were not cleared by the first.
        popup().Hide();
        popup().OnCloseButton();
        EXPECT_EQ(player.HardCurrency(), gems + 1);
        EXPECT_EQ(player.SoftCurrency(), cash + 2 * 100000.0f);
        EXPECT_EQ(player.GetKarma(), karma + 1);
        EXPECT_FALSE(DefaultPopup::modalPopup);
        EXPECT_TRUE(MarkerProxy::instance().markers.contains(300)) << "the next district gets its marker";
        // Reading the saved text back into the player replaces the state in memory, so the sum can
        // match only if the payment reached the file.
        if (way == "quit") {
            const auto saved = mw::Services::Get().files->ReadText("PlayerProxy");
            player.ReadData(saved);
            EXPECT_EQ(player.SoftCurrency(), cash + 2 * 100000.0f) << "written before the end";
        }
        TearDown();
    }
}

// The debt is written with the popup and cleared with the payment. At the next start, an owed reward of an open
// district is shown again and paid once; one whose district's opening never reached the saves is dropped unpaid.
TEST_F(DistrictUnlock, AnOwedRewardIsOfferedAgainOnlyForAnOpenDistrictAndPaidOnce) {
    // Searches the raw text of the save, so the key and its value must appear exactly like this,
    // without a space. When no file exists the empty text gives false.
    const auto savedDebt = [] {
        return mw::Services::Get().files->ReadText("PlayerProxy").value_or("").find(R"("districtRewardOwed":200)") !=
               std::string::npos;
    };
    BuyHomes(3);
    UnlockDistrictCmd().Run(200);
    EXPECT_TRUE(savedDebt());
    popup().Hide();
    EXPECT_FALSE(savedDebt());
    EXPECT_EQ(player.GetCityPlayerData()->districtRewardOwed, std::nullopt);
    // Read after the first payment, so the one gem expected at the end belongs to the reward
    // offered again and not to this one.
    const float gems = player.HardCurrency();
    popup().ShowOwed();
    EXPECT_FALSE(DefaultPopup::modalPopup) << "nothing is owed any more";

    // A debt for a district that is still locked is set by hand. ShowOwed must clear it as well as
    // stay hidden, or it would come up again once that district opens.
    player.GetCityPlayerData()->districtRewardOwed = 300;
    popup().ShowOwed();
    EXPECT_FALSE(DefaultPopup::modalPopup) << "the third district is still locked";
    EXPECT_EQ(player.GetCityPlayerData()->districtRewardOwed, std::nullopt);

    // The same debt for the open district, as if the game had ended between opening and payment.
    // After it is collected, the second ShowOwed finds no debt and shows nothing.
    player.GetCityPlayerData()->districtRewardOwed = 200;
    popup().ShowOwed();
    ASSERT_EQ(DefaultPopup::modalPopup, DistrictUnlockedPopup::instance);
    popup().OnCollect();
    popup().ShowOwed();
    EXPECT_FALSE(DefaultPopup::modalPopup);
    EXPECT_EQ(player.HardCurrency(), gems + 1);
    EXPECT_FALSE(savedDebt());
}

}  // namespace
}  // namespace Vornhollow
