/*
 * Buys a home, a bench and a supply structure through their commands, and checks the money, the
 * production, the markers and the logged errors that follow. The fixture loads one district with
 * all three and a further district behind it. A street element can be bought only once the city
 * has a building, so the tests buy home 1 first. Benches and supply structures are both street
 * elements, but each kind has its own buying command, which refuses the other kind with an error.
 * The effects are read from the proxies, which the commands share.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyStreetElementCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/BuyResourceStructureCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/LevelUpResourceStructureCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSubNavCmd.h"
#include "Vornhollow/Scripts/utils/ResourcesUtils.h"

namespace Vornhollow {
namespace {

using enum MapElementType;

class StreetPurchase : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        home = &AddBuilding(1, BuildingOperation::RESIDENTS, 2);
        home->resourceFlags = 1 << 2;
        bench = &AddStreetElement(1, BENCH, 2);
        solar = &AddStreetElement(2, RESOURCE_ELECTRICITY, 2);
        solar->gameObject().SetName("ElectricalSolarpanels");
        District& district = AddDistrict("First", 1, 2, {home}, {bench, solar});
        District& next = AddDistrict("Next", 2, 3, {});
        LoadCity({home});
        // Loading the city takes only the buildings, so the street elements are handed to their
        // proxy separately before the districts that refer to them are loaded.
        for (StreetElement* element : {bench, solar}) StreetProxy::instance().AddSE(element);
        LoadDistricts({&district, &next});
    }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingReferences* home = nullptr;
    StreetElement* bench = nullptr;
    StreetElement* solar = nullptr;
};

TEST_F(StreetPurchase, AStreetElementNeedsABuildingFirstAndCostsExactlyItsPrice) {
    // The price comes from the balancing, so the test still holds when the balancing changes.
    const float price = BalancingUtils::instance().GetCostsToActivate(BENCH, 1);
    BuyStreetElementCmd().Run(1);
    EXPECT_FALSE(bench->ElementIsActive());

    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    // Set after the home was paid for, so the balance is exactly one bench. Ending at 0 shows that
    // the full price was taken and that a balance equal to the price is enough.
    player.GetCityPlayerData()->softCurrency = price;
    BuyStreetElementCmd().Run(1);
    EXPECT_TRUE(bench->ElementIsActive());
    EXPECT_EQ(player.SoftCurrency(), 0);

    LogCapture log;
    // Element 2 is the supply structure, so the command for plain street elements must turn it
    // away.
    BuyStreetElementCmd().Run(2);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Use BuyResourceStructureCmd for this kind of street elements"});
}

TEST_F(StreetPurchase, ASupplyStructureProducesAndLiftsTheMood) {
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    // -1 stands for a mood not yet worked out. It can rise to 0 or more only if the purchase
    // triggers a new calculation.
    player.currentSatisfactionLevel = -1;
    BuyResourceStructureCmd().Run(2, Currency::SOFT);
    EXPECT_TRUE(solar->ElementIsActive());
    EXPECT_GT(ResourceProxy::instance().GetProducingPerTick(ResourceType::ELECTRICITY), 0);
    // The purchase updated the mood: the level is known again.
    EXPECT_GE(player.currentSatisfactionLevel, 0);

    const float cash = player.SoftCurrency();
    // One upgrade after the purchase ends at level 2, and it has a price of its own.
    LevelUpResourceStructureCmd().Run(2);
    EXPECT_EQ(ResourceProxy::instance().GetUpgradeLevel(2), 2);
    EXPECT_LT(player.SoftCurrency(), cash);

    LogCapture log;
    BuyResourceStructureCmd().Run(1, Currency::SOFT);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Use BuyStreetElement for this kind of street elements"});

    // Buying it again charges nothing and adds no second production.
    const float before = player.SoftCurrency();
    const float producing = ResourceProxy::instance().GetProducingPerTick(ResourceType::ELECTRICITY);
    BuyResourceStructureCmd().Run(2, Currency::SOFT);
    EXPECT_EQ(player.SoftCurrency(), before);
    EXPECT_EQ(ResourceProxy::instance().GetProducingPerTick(ResourceType::ELECTRICITY), producing);
}

TEST_F(StreetPurchase, WhatIsBoughtLosesItsMarker) {
    auto& markers = MarkerProxy::instance();
    markers.ReadData(0);
    std::vector<int> removed;
    markers.StartListening(MarkerProxy::EVENT_REMOVE_MARKER,
                           [&](const EventData& d) { removed.push_back(d.DataInt()); });
    // Order matters here: the home's marker and the bench's would both carry uid 1. The home is
    // bought first, which removes its marker, and only then are the street markers added.
    markers.AddMarkerForBuilding({home});
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    // The building's marker had uid 1 as well: the bench can only get its own once that one is gone.
    markers.AddMarkerForStreetElement({bench, solar});
    player.GetCityPlayerData()->softCurrency = 1e6f;
    BuyStreetElementCmd().Run(1);
    BuyResourceStructureCmd().Run(2, Currency::SOFT);
    // The first 1 is the home, the second the bench, and 2 is the supply structure. Each purchase
    // removes one marker, which leaves none.
    EXPECT_EQ(removed, (std::vector<int>{1, 1, 2}));
    EXPECT_TRUE(markers.markers.empty());
}

// What was just bought hides while a copy of it falls into place: it offers no marker then, and a tap on one left
// over charges nothing.
TEST_F(StreetPurchase, WhatFallsIntoPlaceIsBoughtAlready) {
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    player.GetCityPlayerData()->softCurrency = 1e6f;
    BuyStreetElementCmd().Run(1);
    BuyResourceStructureCmd().Run(2, Currency::SOFT);
    // A hidden object must not pass for one that is not bought. Offering elements by visibility
    // alone would put both of them up for sale again.
    for (StreetElement* element : {bench, solar}) element->SetActive(false);  // as the falling copies hide them
    EXPECT_TRUE(SelectSubNavCmd::InactiveElements(UNDEFINED).empty());

    const float cash = player.SoftCurrency();
    LogCapture log;
    // There is money enough for both, so the unchanged balance means refusal and not lack of cash.
    // Each refusal logs one error, hence two.
    BuyStreetElementCmd().Run(1);
    BuyResourceStructureCmd().Run(2, Currency::SOFT);
    EXPECT_EQ(player.SoftCurrency(), cash);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(StreetPurchase, TheLargestUseCountsEveryFinishedBuilding) {
    player.playerData->hardCurrency = 100;
    BuyBuildingCmd().Run(1, Currency::HARD, false);
    // Taken before the pause, because the largest use is meant to include the building even while
    // it is paused.
    const float use = ResourceProxy::instance().GetUsing(ResourceType::ELECTRICITY);
    BuildingProxy::instance().PauseBuilding(1, true);
    // The proxy's figure covers 60 ticks while the utility answers for one: a use of 120 would
    // give 2 per tick.
    EXPECT_FLOAT_EQ(ResourcesUtils::CalculateMaxResourceUsagePerTick(ResourceType::ELECTRICITY), use / 60);
}

}  // namespace
}  // namespace Vornhollow
