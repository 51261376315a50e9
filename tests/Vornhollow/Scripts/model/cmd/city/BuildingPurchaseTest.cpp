/*
 * Checks what a building purchase charges, refuses and starts, and how construction ends by itself
 * or for gems. The fixture offers a home and a store in one district and notes each activation and
 * completion event with its uid, in order of arrival. Most tests run a purchase command and then
 * read the player's money, the record, the utility use and the scaffolding. Since the store is
 * refused while the player owns no residents building, tests that need the store must buy building
 * 1 first.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuiltCompletedCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/CompleteBuildingCmd.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneFiles.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;
using enum ResourceType;

class Purchase : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        home = &AddBuilding(1, RESIDENTS, 3);
        // The electricity flag makes electricity the home's main utility, which the gem purchase
        // test relies on when it reads the amount in use.
        home->resourceFlags = 1 << 2;
        store = &AddBuilding(2, STORE, 3);
        District& district = AddDistrict("First", 1, 3, {home, store});
        District& next = AddDistrict("Next", 2, 4, {});
        LoadCity({home, store});
        LoadDistricts({&district, &next});
        player.playerData->hardCurrency = 1000;
        for (const std::string& event :
             {BuildingProxy::EVENT_BUILDING_ACTIVATED, BuildingProxy::EVENT_BUILDING_COMPLETED})
            buildings.StartListening(event, [this, event](const EventData& d) {
                heard.push_back(event + " " + std::to_string(d.DataInt()));
            });
    }
    // Runs 30 frames per second of game time, rounded down: 1.5 seconds are 45 frames. Sequences
    // are advanced by their own Update after each engine frame, so both calls are needed for an
    // animation to move on.
    static void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            mw::Engine::Frame(1.0 / 30, kNow, 0, 0);
            TSequence::Update();
        }
    }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingProxy& buildings = BuildingProxy::instance();
    ResourceProxy& resources = ResourceProxy::instance();
    BuildingReferences* home = nullptr;
    BuildingReferences* store = nullptr;
    std::vector<std::string> heard;
};

TEST_F(Purchase, TheFirstBuildingMustBeAResidentsBuildingAndNoneIsBoughtTwice) {
    const float cash = player.SoftCurrency();
    BuyBuildingCmd().Run(2, Currency::SOFT, false);
    EXPECT_FALSE(buildings.GetActiveBuildingDataByUid(2));
    // A refusal must cost nothing, so exact equality is right here.
    EXPECT_EQ(player.SoftCurrency(), cash);

    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    const float price = BalancingUtils::instance().GetPriceForBuilding(*home, Currency::SOFT);
    EXPECT_FLOAT_EQ(player.SoftCurrency(), cash - price);
    EXPECT_EQ(player.GetKarma(), 151);
    EXPECT_TRUE(home->scaffolding->activeSelf());
    // Only the activation has been heard; the completion event belongs to the end of construction.
    EXPECT_EQ(heard, std::vector<std::string>{"EVENT_BUILDING_ACTIVATED 1"});
    // Under construction a building uses nothing yet.
    EXPECT_FALSE(resources.BuildingIsUsingResources(1));

    // The second attempt on an owned building must leave the cash at the level after the first
    // payment.
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    EXPECT_FLOAT_EQ(player.SoftCurrency(), cash - price);
}

// The check that the buy buttons ask gives the first refusal in the order Run checks, and nothing once it would buy.
TEST_F(Purchase, TheCheckGivesTheFirstRefusalInOrder) {
    const BuyBuildingCmd command;
    // With no cash, the store has two reasons for refusal. Missing money is checked first and
    // hides the missing residents building.
    player.ChangeCurrency(-player.SoftCurrency(), Currency::SOFT);
    const auto poor = command.Check(2, Currency::SOFT);
    ASSERT_TRUE(poor);
    EXPECT_EQ(poor->shortOf, Currency::SOFT);
    EXPECT_EQ(poor->line, "not enough cash");

    // With money no longer a reason, the next refusal shows. It names no currency but carries a
    // text key for the alert.
    player.ChangeCurrency(1e9f, Currency::SOFT);
    const auto noResidents = command.Check(2, Currency::SOFT);
    ASSERT_TRUE(noResidents);
    EXPECT_EQ(noResidents->shortOf, std::nullopt);
    EXPECT_EQ(noResidents->line, "BuyBuildingCmd cant build1");
    EXPECT_EQ(noResidents->textKey, "Alert/alert_need_at_least_one_residents_building");

    EXPECT_EQ(command.Check(1, Currency::SOFT), std::nullopt);
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    // Asked in gems, which the player has, so that the refusal comes from owning the building and
    // not from its price.
    const auto owned = command.Check(1, Currency::HARD);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->level, mw::LogLevel::Warning);
    // The home is still under construction at this point, and that is already enough to allow the
    // store.
    EXPECT_EQ(command.Check(2, Currency::SOFT), std::nullopt);
    EXPECT_EQ(command.Check(99, Currency::SOFT)->level, mw::LogLevel::Error);
}

// A refusal that tells the player shows its alert: the purchase's with an OK button that only closes it, one that
// asks for no button (as the supply structure's does) without. Its line goes to the log at its level.
TEST_F(Purchase, ARefusalThatTellsThePlayerShowsItsAlert) {
    mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
    mw::SceneFiles::ClearCache();
    mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    ASSERT_TRUE(CommonAlertPopup::instance);
    // The assertion above must hold before this dereference, so the canvas is built and one frame
    // run first.
    auto& alert = *CommonAlertPopup::instance;
    const auto shown = [&alert] { return DefaultPopup::modalPopup == &alert; };

    LogCapture log;
    BuyBuildingCmd().Run(2, Currency::SOFT, false);
    EXPECT_EQ(log.Starting("BuyBuildingCmd"), std::vector<std::string>{"BuyBuildingCmd cant build1"});
    EXPECT_TRUE(shown());
    EXPECT_TRUE(alert.buttonText->gameObject().activeSelf());
    // Closing between the two refusals matters: otherwise the next shown() could be true because
    // of the first alert.
    alert.OnCloseButton();

    // The empty third value means that no currency is short. The field that asks for a button is
    // left at its default, so this alert appears without one.
    Refusal{mw::LogLevel::Debug, "unheard", {}, "Alert/alert_need_at_least_one_residents_building"}.Report();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(alert.buttonText->gameObject().activeSelf());
    EXPECT_TRUE(log.Starting("unheard").empty()) << "debug lines stay out of a log at warning level";
    alert.OnCloseButton();
    // The fixture has no TearDown of its own for the popup, so the static references are cleared
    // here before other tests use them.
    DefaultPopup::modalPopup = {};
    CommonAlertPopup::instance = {};
}

TEST_F(Purchase, GemsBuyAFinishedBuildingThatRunsAtOnce) {
    BuyBuildingCmd().Run(1, Currency::HARD, false);
    // A gem purchase sends both events in one command, activation first, with no tick between
    // them.
    EXPECT_EQ(heard, (std::vector<std::string>{"EVENT_BUILDING_ACTIVATED 1", "EVENT_BUILDING_COMPLETED 1"}));
    EXPECT_TRUE(buildings.GetActiveBuildingDataByUid(1)->IsBuilt());
    EXPECT_FALSE(home->scaffolding->activeSelf());
    EXPECT_TRUE(resources.BuildingIsUsingResources(1));
    EXPECT_GT(resources.GetUsing(ELECTRICITY), 0);
    EXPECT_LT(player.HardCurrency(), 1000);
}

TEST_F(Purchase, TheHalfBuildTimeBoosterHalvesTheConstruction) {
    player.AddSecLeft(PlayerReward::KARMA_HALF_BUILDTIME, 180);
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    auto record = std::make_shared<BuildingData>();
    record->volume = home->volume();
    record->districtLevel = 3;
    // Worked out from a bare record with only volume and district level while the booster is still
    // active. The halving must therefore come from the purchase and not from this function. Odd
    // times lose the half tick, as the division is in whole numbers.
    const int full = BalancingUtils::instance().CalculateBuildingTime(*record);
    EXPECT_EQ(buildings.GetActiveBuildingDataByUid(1)->tickLeftToBuild, full / 2);
}

TEST_F(Purchase, ACashPurchaseWithoutBuildTimeUsesUtilitiesAtOnce) {
    // The offer removes the build time for cash too, so the utilities must be registered by the
    // purchase itself and not by a later completion.
    player.playerData->purchasedNoBuildtimeOffer = true;
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    EXPECT_TRUE(buildings.GetActiveBuildingDataByUid(1)->IsBuilt());
    EXPECT_TRUE(resources.BuildingIsUsingResources(1));
}

TEST_F(Purchase, ACompletedConstructionStartsUsingAndItsScaffoldingBlinksAway) {
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    // Gives the scaffolding three parts at different, unsorted heights, so the blinking has
    // children to hide.
    for (float y : {1.0f, 3.0f, 2.0f}) {
        mw::GameObject& part = mw::GameObject::Create("Part", &home->scaffolding.Get()->transform().gameObject());
        part.transform().SetPosition({0, y, 0});
    }
    // Drops the activation event, so the expectation below sees only what completing adds.
    heard.clear();
    buildings.GetActiveBuildingDataByUid(1)->tickLeftToBuild = 0;
    BuiltCompletedCmd().Run({1});
    EXPECT_TRUE(resources.BuildingIsUsingResources(1));
    EXPECT_EQ(heard, std::vector<std::string>{"EVENT_BUILDING_COMPLETED 1"});
    // Use of utilities starts at once, while the scaffolding is only the animation's concern. It
    // still stands after 2 seconds and must be gone after 3.5.
    EXPECT_TRUE(home->scaffolding->activeSelf());
    Seconds(2);
    EXPECT_TRUE(home->scaffolding->activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(home->scaffolding->activeSelf());
    for (const auto& part : home->scaffolding->children()) EXPECT_FALSE(part->activeSelf());
}

TEST_F(Purchase, CompletingForGemsChargesNoMoreThanShownAndIsSaved) {
    // Enlarged before the purchase, since both price and build time are taken from the building
    // when it is bought.
    home->size = {80, 80, 80};
    player.GetCityPlayerData()->softCurrency = 1e9f;
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    const CurrencyData shown = BalancingUtils::instance().GetToCompleteBuildingCosts(1);
    // Construction goes on while the alert is open, and completing gets dearer.
    buildings.GetActiveBuildingDataByUid(1)->tickLeftToBuild = 1;
    ASSERT_GT(BalancingUtils::instance().GetToCompleteBuildingCosts(1).value, shown.value);
    // Set to 2 so that the command has to bring it to 1. The single OnTick below would not finish
    // the building if the command had done nothing.
    buildings.GetActiveBuildingDataByUid(1)->tickLeftToBuild = 2;
    // Cleared first, so that a set flag afterwards can only come from completing.
    buildings.dirty = false;
    CompleteBuildingCmd().Run(1, shown);
    // The price passed in is the one charged, although completing has become dearer since it was
    // shown.
    EXPECT_EQ(player.HardCurrency(), 1000 - shown.value);
    EXPECT_TRUE(buildings.dirty);
    buildings.OnTick();
    EXPECT_EQ(buildings.completedBuildingsByTick, std::vector<int>{1});

    player.playerData->hardCurrency = 0;
    BuyBuildingCmd().Run(2, Currency::SOFT, false);
    // Run without a shown price and with no gems: the command must leave the construction time as
    // it is.
    CompleteBuildingCmd().Run(2);
    EXPECT_GT(buildings.GetActiveBuildingDataByUid(2)->tickLeftToBuild, 1);
}

}  // namespace
}  // namespace Vornhollow
