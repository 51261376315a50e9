/*
 * Tests two ways to spend currency: a donation to a person for karma, and gems that boost a
 * utility's production. A donation needs a building in the city, enough cash and a person who has
 * not given yet, and the tests fail one of these conditions at a time. The fixture sets cash and
 * karma to round figures, so each expected value can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/cmd/economy/BoostProductionWithHCCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/DonateCmd.h"

namespace Vornhollow {
namespace {

class Donation : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        city = player.GetCityPlayerData();
        // Covers one donation of 100 but not two. Karma starts far enough below its maximum of 300
        // that the cap does not affect the sums.
        city->softCurrency = 150;
        city->karma = 100;
        city->karmaMax = 300;
    }
    // An offer by person 7 that costs 100 cash. `actual` is the karma it gives, and it should lie
    // between the bounds of 1 and 4.
    static DonationValue Small(int actual) {
        DonationValue dv;
        dv.min = 1;
        dv.max = 4;
        dv.actual = actual;
        dv.peopleUid = 7;
        dv.costs = CurrencyData(Currency::SOFT, 100);
        return dv;
    }
    void OwnABuilding() {
        BuildingReferences& home = AddBuilding(1, BuildingOperation::RESIDENTS);
        LoadCity({&home});
        BuildingProxy::instance().ActivateBuilding(1);
    }

    PlayerProxy& player = PlayerProxy::instance();
    CityPlayerData* city = nullptr;
};

TEST_F(Donation, GivesTheOffersKarmaAndOneForTheSpend) {
    OwnABuilding();
    DonateCmd().Run(7, Small(2));
    // Cash is 150 - 100 = 50. Karma is 100 + 2 from the offer + 1 for spending, or 103.
    EXPECT_EQ(player.SoftCurrency(), 50);
    EXPECT_EQ(player.GetKarma(), 103);
}

TEST_F(Donation, EachPersonGivesOnceAndStopsToThankThePlayer) {
    OwnABuilding();
    // Enough for three donations, so only the repeated person can be the reason why the second is
    // refused.
    city->softCurrency = 300;
    std::vector<int> paused;
    PeopleProxy::instance().StartListening(PeopleProxy::EVENT_PAUSE_PEOPLE,
                                           [&](const EventData& ed) { paused.push_back(ed.DataInt()); });
    DonateCmd().Run(7, Small(2));
    DonateCmd().Run(7, Small(2));
    EXPECT_EQ(player.SoftCurrency(), 200) << "the second donation of the same person is not charged";
    EXPECT_EQ(player.GetKarma(), 103);
    EXPECT_EQ(paused, std::vector<int>{7});
}

TEST_F(Donation, IsRefusedWithoutTheCashOrWithoutABuilding) {
    {
        // The block ends this capture before the second one starts, so each sees only its own
        // refusal.
        LogCapture log(true);
        DonateCmd().Run(7, Small(2));
        EXPECT_EQ(log.Starting("no buildings"),
                  std::vector<std::string>{"no buildings. prevent player from spending carelessly"});
    }
    OwnABuilding();
    // One below the price of 100. A building now exists, so the cash is the only condition that
    // fails.
    city->softCurrency = 99;
    LogCapture log(true);
    DonateCmd().Run(7, Small(2));
    EXPECT_EQ(log.Starting("not enough"), std::vector<std::string>{"not enough currency"});
    EXPECT_EQ(player.SoftCurrency(), 99);
    EXPECT_EQ(player.GetKarma(), 100);
}

TEST_F(Donation, EachGemBoostsAUtilitysProductionFiveMinutesMore) {
    // Two gems for three calls: the first two add 300 seconds each, which makes 600, and the third
    // finds no gem. Boosts add up in time only, so the multiplier stays at 2.
    player.playerData->hardCurrency = 2;
    BoostProductionWithHCCmd().Run(ResourceType::WATER);
    BoostProductionWithHCCmd().Run(ResourceType::WATER);
    BoostProductionWithHCCmd().Run(ResourceType::WATER);  // no gem left: nothing happens
    EXPECT_EQ(player.HardCurrency(), 0);
    EXPECT_EQ(player.GetSecLeft(PlayerReward::BOOST_PRODUCTION_WATER), 600);
    EXPECT_EQ(player.GetSecLeft(PlayerReward::BOOST_PRODUCTION_ELECTRICITY), 0);
    EXPECT_EQ(player.GetProductionMult(PlayerReward::BOOST_PRODUCTION_WATER), 2);
}

}  // namespace
}  // namespace Vornhollow
