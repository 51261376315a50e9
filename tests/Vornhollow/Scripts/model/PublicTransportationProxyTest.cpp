/*
 * Tests the transit model through its one shared instance: prices, income, caps, the add event and
 * the file per city. The instance outlives each test, so the fixture renews it and reads city 0
 * before a test body starts. Tests then buy vehicles through Add and check the counts that prices,
 * income and saved text are worked out from.
 */
#include <vector>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"

namespace Vornhollow {
namespace {

using enum CarType;

class PublicTransportationProxyTest : public SaveStoreTest {
protected:
    PublicTransportationProxyTest() {
        transit.Renew();
        transit.ReadData(0);
    }
    void Add(CarType ct, int times) {
        // ASSERT_TRUE leaves only this helper when a purchase is refused, so the calling test
        // still runs on.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(transit.AddCar(ct));
    }

    PublicTransportationProxy& transit = PublicTransportationProxy::instance();
};

TEST_F(PublicTransportationProxyTest, EachVehicleCostsOneBasePriceMoreThanTheLastAndEarnsItsKindsIncome) {
    Add(TAXI, 2);
    // The price counts the vehicles of that kind already owned: with two taxis the third costs 3 *
    // 150000 = 450000, while the first bus still costs 150000.
    EXPECT_EQ(transit.GetPublicTransportationCarCosts(TAXI), CurrencyData::SC(3 * 150000));
    EXPECT_EQ(transit.GetPublicTransportationCarCosts(BUS), CurrencyData::SC(150000));
    EXPECT_FLOAT_EQ(transit.CalculateIncomeForCarType(TAXI, false), 3000);
    // Two taxis earn 1500 each, 3000 in all; passing true adds the income of one more taxi.
    EXPECT_FLOAT_EQ(transit.CalculateIncomeForCarType(TAXI, true), 4500);
    EXPECT_FLOAT_EQ(transit.CalculateIncomeForCarType(REGULAR, true), 0);

    transit.Renew();
    transit.ReadData(0);
    Add(BUS, 1);
    Add(YACHT, 1);
    EXPECT_FLOAT_EQ(transit.CalculateIncomePerTick(), (2000.0f + 1500.0f) / 60);
}

TEST_F(PublicTransportationProxyTest, RoadVehiclesCapAtOneAboveTheDistrictLevelAndTheRestAtFixedNumbers) {
    transit.SetTotalDistricts(1);
    const std::vector<std::pair<CarType, int>> caps{{TAXI, 2},  {BUS, 2},      {SCOOLBUS, 2}, {TRAM, 2},
                                                    {TRAIN, 2}, {SAILBOAT, 1}, {YACHT, 2}};
    for (const auto& [ct, cap] : caps) EXPECT_EQ(transit.MaxCars(ct), cap) << static_cast<int>(ct);
    // Only the road kinds follow this level: 4 + 1 gives 5 school buses, while the tram cap stays
    // at 2.
    transit.lastDistrictLevel = 4;
    EXPECT_EQ(transit.MaxCars(SCOOLBUS), 5);
    EXPECT_EQ(transit.MaxCars(TRAM), 2);

    EXPECT_EQ(transit.MaxCars(POLICE), 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "PublicTransportationProxy MaxCars invalid type passed POLICE");
}

TEST_F(PublicTransportationProxyTest, AddingRaisesItsEventAndMarksTheModelOnlyForTransitKinds) {
    std::vector<CarType> added;
    transit.StartListening(PublicTransportationProxy::EVENT_CAR_ADDED,
                           [&](const EventData& ed) { added.push_back(ed.Get<CarType>()); });
    // The refused kind goes first, while dirty is still false; after the sailboat the flag could
    // no longer show that a refusal leaves it alone.
    EXPECT_FALSE(transit.AddCar(AMBULANCE));
    EXPECT_FALSE(transit.dirty);
    EXPECT_TRUE(transit.AddCar(SAILBOAT));
    EXPECT_TRUE(transit.dirty);
    EXPECT_EQ(added, std::vector<CarType>{SAILBOAT});
    EXPECT_EQ(transit.CountCars(SAILBOAT), 1);
    EXPECT_EQ(transit.CountCars(AMBULANCE), 0);
}

TEST_F(PublicTransportationProxyTest, TheFileHoldsTheCountsInItsKeyOrderPerCity) {
    transit.ReadData(3);
    Add(BUS, 2);
    Add(YACHT, 1);
    Add(SCOOLBUS, 1);
    transit.SaveDataImmediately();
    EXPECT_FALSE(transit.dirty);
    EXPECT_EQ(File("3_PublicTransportationProxy.txt"),
              R"({"bus":2,"school":1,"taxi":0,"tram":0,"train":0,"sailboat":0,"yacht":1})");
    EXPECT_EQ(File("PublicTransportationProxy.txt"), "<none>");

    // Reading another city drops the counts in memory, so the 2 and 1 found afterwards must come
    // from city 3's file.
    transit.ReadData(0);
    EXPECT_EQ(transit.CountCars(BUS), 0);
    transit.ReadData(3);
    EXPECT_EQ(transit.CountCars(BUS), 2);
    EXPECT_EQ(transit.CountCars(YACHT), 1);
}

TEST_F(PublicTransportationProxyTest, AFileWithMissingKeysKeepsThemZeroAndOneThatDoesNotParseCountsNothing) {
    files_->WriteText("1_PublicTransportationProxy.txt", R"({"taxi":3,"train":1})");
    transit.ReadData(1);
    EXPECT_EQ(transit.CountCars(TAXI), 3);
    EXPECT_EQ(transit.CountCars(TRAIN), 1);
    EXPECT_EQ(transit.CountCars(BUS), 0);

    // The model still holds three taxis and a train here, so the zeros show that a failed parse
    // clears the old counts.
    files_->WriteText("1_PublicTransportationProxy.txt", "{\"taxi\":");
    transit.ReadData(1);
    for (const CarType ct : CarTypeUtil::PublicTransportation) EXPECT_EQ(transit.CountCars(ct), 0);
    EXPECT_FLOAT_EQ(transit.CalculateIncomePerTick(), 0);
}

}  // namespace
}  // namespace Vornhollow
