/*
 * Tests how CarProxy puts vehicles on lanes and takes them off again. A test builds lanes, lets
 * SetupLanes derive their kinds from the object names, opens locked ones where needed, then sets
 * the cap for ordinary cars and the list of wanted special vehicles. BeginCarSpawning makes the
 * first fill, and Cycles runs the later rounds that add, park and remove vehicles. Results are
 * read from the lanes' vehicle lists and from the events that Listen records from the point where
 * a test calls it.
 */
#include <gtest/gtest.h>

#include "Vornhollow/LogCapture.h"
#include "Vornhollow/TrafficFixture.h"

namespace Vornhollow {
namespace {

using enum CarType;

class CarLanes : public TrafficTest {
protected:
    /// Records every vehicle the model adds and removes, as the vehicle view hears them.
    void Listen() {
        cars().StartListening(CarProxy::EVENT_SPAWN_CAR, EventListener([this](const EventData& ed) {
                                  spawned.push_back(ed.DataRecord<CarData>());
                              }));
        cars().StartListening(CarProxy::EVENT_REMOVE_PARKING_CAR, EventListener([this](const EventData& ed) {
                                  removed.push_back(ed.DataRecord<CarData>());
                              }));
        cars().StartListening(CarProxy::EVENT_AUTO_LEAVE_CAR, EventListener([this](const EventData& ed) {
                                  leftRides.push_back(ed.DataRecord<CarData>());
                              }));
    }
    // Shared pointers keep a removed vehicle alive after its lane has dropped it, so tests can
    // compare it by identity.
    std::vector<std::shared_ptr<CarData>> spawned, removed, leftRides;
};

TEST_F(CarLanes, ACityWithoutLanesHasNoCapNoLaneToOpenAndNoVehicle) {
    SetupLanes();
    Listen();
    cars().SetRegularCarDistribution(1);
    EXPECT_EQ(cars().maxRegularCars, 0);
    EXPECT_FALSE(cars().UnlockClosestSpline({0, 0, 0}));
    EXPECT_EQ(cars().GetClosestSpline({0, 0, 0}), nullptr);
    cars().BeginCarSpawning();
    Cycles(3);
    EXPECT_TRUE(spawned.empty());

    cars().SetupSplines(nullptr);
    EXPECT_TRUE(cars().splineDataList.empty());
}

TEST_F(CarLanes, NamesGiveTheLaneKindsAndOnlyRoadsAndRailwaysStartLocked) {
    AddLane("Road_1", {0, 0, 0}, {10, 0, 0});
    AddLane("Road_Mirror_Loop", {0, 0, 0}, {10, 0, 0}, 2, true);
    AddLane("Tram_1", {0, 0, 0}, {10, 0, 0});
    AddLane("Spline10_Train", {0, 0, 0}, {10, 0, 0});
    AddLane("Sailboat_1", {0, 0, 0}, {10, 0, 0});
    AddLane("Yacht_1", {0, 0, 0}, {10, 0, 0});
    AddLane("TramTrain", {0, 0, 0}, {10, 0, 0});
    auto& required = lanes[0]->gameObject().AddComponent<SplineRequirements>();
    SetupLanes();

    struct Expected {
        bool locked, loop, mirror, tram, train, sailboat, yacht;
    };
    // Row i belongs to lane i in the order added. The last lane has both words in its name and
    // gets both flags, yet it starts open like a tram lane, although a plain railway starts
    // locked.
    const std::vector<Expected> expected{
        {true, false, false, false, false, false, false}, {true, true, true, false, false, false, false},
        {false, false, false, true, false, false, false}, {true, false, false, false, true, false, false},
        {false, false, false, false, false, true, false}, {false, false, false, false, false, false, true},
        {false, false, false, true, true, false, false},
    };
    ASSERT_EQ(cars().splineDataList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CarSplineData& sd = Lane(i);
        const Expected& e = expected[i];
        SCOPED_TRACE(lanes[i]->gameObject().name());
        EXPECT_EQ(sd.locked, e.locked);
        EXPECT_EQ(sd.loop, e.loop);
        EXPECT_EQ(sd.mirror, e.mirror);
        EXPECT_EQ(sd.tramOnly, e.tram);
        EXPECT_EQ(sd.trainOnly, e.train);
        EXPECT_EQ(sd.sailboatOnly, e.sailboat);
        EXPECT_EQ(sd.yachtOnly, e.yacht);
        EXPECT_TRUE(sd.cars.empty());
    }
    EXPECT_EQ(Lane(0).splineReq.TryGet(), &required);
    EXPECT_FALSE(Lane(1).splineReq);
}

TEST_F(CarLanes, TheCapIsTwiceTheLanesOrTheOwnedShareOfFifteenPlusOne) {
    struct Case {
        int lanes;
        float progress;
        int cap;
    };
    // The smaller of two limits wins: twice the lanes, or the whole part of share x 15 plus 1.
    // Three lanes at 10/40 give 6 against 3 + 1 = 4, so 4; five lanes at 0.99 give 10 against 14 +
    // 1 = 15, so 10.
    for (const Case c : {Case{3, 10.0f / 40, 4}, Case{3, 1, 6}, Case{1, 0, 1}, Case{5, 0.99f, 10}, Case{2, 0, 1}}) {
        cars().ReadData(0);
        lanes.clear();
        for (int i = 0; i < c.lanes; ++i) AddLane("Road_" + std::to_string(i), {0, 0, 0}, {10, 0, 0});
        SetupLanes();
        cars().SetRegularCarDistribution(c.progress);
        EXPECT_EQ(cars().maxRegularCars, c.cap) << c.lanes << " lanes at " << c.progress;
    }
}

TEST_F(CarLanes, TheNearestLaneOpensOnlyOnceItsRequirementsAreShownAndTheFirstWinsATie) {
    AddLane("Road_A", {0, 0, 0}, {10, 0, 0});
    AddLane("Road_B", {20, 0, 0}, {30, 0, 0});  // as near to (15, 0, 0) as Road_A
    AddLane("Road_C", {100, 0, 0}, {110, 0, 0});
    mw::GameObject& shop = mw::GameObject::Create("Shop");
    // A requirement counts as met while its building is active, so the inactive shop keeps Road_C
    // closed.
    shop.SetActive(false);
    lanes[2]->gameObject().AddComponent<SplineRequirements>().buildings.emplace_back(&shop);
    SetupLanes();

    EXPECT_EQ(cars().GetClosestSpline({15, 0, 0}), &Lane(0));
    EXPECT_TRUE(cars().UnlockClosestSpline({15, 0, 0}));
    EXPECT_FALSE(Lane(0).locked);
    // The nearest lane is open already: nothing farther opens for the same place.
    EXPECT_FALSE(cars().UnlockClosestSpline({15, 0, 0}));
    EXPECT_TRUE(Lane(1).locked);

    EXPECT_FALSE(cars().UnlockClosestSpline({104, 0, 0}));
    EXPECT_TRUE(Lane(2).locked);
    shop.SetActive(true);
    // The same call now succeeds: the requirement is looked at when the lane is asked for, and an
    // earlier refusal leaves nothing behind.
    EXPECT_TRUE(cars().UnlockClosestSpline({104, 0, 0}));
    EXPECT_FALSE(Lane(2).locked);
}

TEST_F(CarLanes, BoughtVehiclesGoOnlyOnTheirOwnLaneKind) {
    AddLane("Road_1", {0, 0, 0}, {10, 0, 0});
    AddLane("Tram_1", {0, 0, 0}, {10, 0, 0});
    AddLane("Spline11_Train", {0, 0, 0}, {10, 0, 0});
    AddLane("Sailboat_1", {0, 0, 0}, {10, 0, 0});
    AddLane("Yacht_1", {0, 0, 0}, {10, 0, 0});
    SetupLanes();
    Open(Lane(0));
    // A cap of 0 shuts out ordinary cars, so a successful spawn in this test must be a special
    // vehicle.
    cars().maxRegularCars = 0;
    LogCapture log(true);

    // The tram is the only special vehicle wanted: the road takes no tram and, with no room for ordinary cars,
    // nothing at all; the railway is locked; the water lanes refuse.
    cars().SetServiceCarDistribution({TRAM});
    EXPECT_FALSE(cars().SpawnNextCar(Lane(0), 0));
    EXPECT_FALSE(cars().SpawnNextCar(Lane(2), 0));
    EXPECT_FALSE(cars().SpawnNextCar(Lane(3), 0));
    EXPECT_FALSE(cars().SpawnNextCar(Lane(4), 0));
    EXPECT_TRUE(cars().SpawnNextCar(Lane(1), 0));
    EXPECT_EQ(Types(Lane(1)), std::vector{TRAM});
    // Wanted once: a second tram is not added.
    EXPECT_FALSE(cars().SpawnNextCar(Lane(1), 0));
    EXPECT_EQ(log.Starting("CarProxy SpawnNextCar1 "),
              std::vector<std::string>{"CarProxy SpawnNextCar1 Spline11_Train is locked"});
    EXPECT_EQ(log.Starting("CarProxy cant spawn cars on ship spline").size(), 2u);
    // This comes from the second try on the tram lane: the one wanted tram is already running, so
    // the pick is no tram.
    EXPECT_EQ(log.Starting("CarProxy cant spawn non tram car on tram spline").size(), 1u);

    Open(Lane(2));
    cars().SetServiceCarDistribution({TRAM, TRAIN, SAILBOAT, YACHT});
    EXPECT_TRUE(cars().SpawnNextCar(Lane(2), 0));
    EXPECT_TRUE(cars().SpawnNextCar(Lane(3), 0));
    EXPECT_TRUE(cars().SpawnNextCar(Lane(4), 0));
    EXPECT_EQ(Types(Lane(2)), std::vector{TRAIN});
    EXPECT_EQ(Types(Lane(3)), std::vector{SAILBOAT});
    EXPECT_EQ(Types(Lane(4)), std::vector{YACHT});
    EXPECT_TRUE(Lane(0).cars.empty());
}

TEST_F(CarLanes, ATrainPickedForARoadStopsTheStartOfSpawningForEveryLaterLane) {
    OpenRoads(2, 4);
    Listen();
    LogCapture log(true);
    cars().SetServiceCarDistribution({TRAIN});

    cars().BeginCarSpawning();
    EXPECT_TRUE(spawned.empty());
    // One message for two open roads shows that the first refusal ended the start and the second
    // road was not tried.
    EXPECT_EQ(log.Starting("CarProxy cant spawn ships, trains on streets.").size(), 1u);
    // The cycles keep trying, and with the train still missing no ordinary car comes either.
    Cycles(3);
    // An unplaced special vehicle goes before ordinary cars, so it blocks the roads although the
    // cap of 4 has room.
    EXPECT_TRUE(spawned.empty());
}

TEST_F(CarLanes, AnUnboughtWaterLaneEndsTheStartOfSpawningAndTheCyclesFillTheRoadsOneByOne) {
    AddLane("Yacht_1", {0, 0, 0}, {10, 0, 0});
    AddLane("Road_1", {0, 0, 0}, {10, 0, 0});
    SetupLanes();
    // The road starts locked and must be opened, while the yacht lane is open from setup and,
    // being first, is the one that refuses.
    Open(Lane(1));
    cars().maxRegularCars = 4;
    cars().SetServiceCarDistribution({});

    cars().BeginCarSpawning();
    EXPECT_TRUE(Lane(1).cars.empty());
    Cycles(1);
    EXPECT_EQ(Types(Lane(1)), std::vector{REGULAR});
    Cycles(1);
    EXPECT_EQ(Types(Lane(1)), (std::vector{REGULAR, REGULAR}));
    // Full: a lane is filled to two.
    Cycles(2);
    EXPECT_EQ(Lane(1).cars.size(), 2u);
}

TEST_F(CarLanes, ASecondTaxiDisplacesOneOrdinaryCarAndTakesItsPlaceOnTheNextCycle) {
    OpenRoads(3, 0);
    // Three lanes at 10/40 give a cap of 4 ordinary cars, and the taxi is not counted in it. The
    // five vehicles below are therefore one taxi and 1 + 2 + 1 ordinary cars.
    cars().SetRegularCarDistribution(10.0f / 40);
    cars().SetServiceCarDistribution({TAXI});
    Listen();
    cars().BeginCarSpawning();
    EXPECT_EQ(Types(Lane(0)), (std::vector{TAXI, REGULAR}));
    EXPECT_EQ(Types(Lane(1)), (std::vector{REGULAR, REGULAR}));
    // The cap of 4 refuses the lane's second car, which ends the start.
    EXPECT_EQ(Types(Lane(2)), std::vector{REGULAR});
    EXPECT_FLOAT_EQ(Lane(0).cars[1]->progress, 0.5f);

    const auto firstRegular = Lane(0).cars[1];
    // Setting the list removes an ordinary car at once, here the one on the first lane, but the
    // second taxi comes only with a cycle.
    cars().SetServiceCarDistribution({TAXI, TAXI});
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], firstRegular);
    EXPECT_EQ(Types(Lane(0)), std::vector{TAXI});

    // The taxi takes the first lane with room; the cap has room again for the last lane's second car.
    spawned.clear();
    Cycles(1);
    // One cycle served two lanes: with one ordinary car gone, 3 of 4 were left, so the last lane
    // also got its second car and the count is 4 again.
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(Types(Lane(0)), (std::vector{TAXI, TAXI}));
    EXPECT_FLOAT_EQ(spawned[0]->progress, 0);
    EXPECT_EQ(Types(Lane(2)), (std::vector{REGULAR, REGULAR}));
}

TEST_F(CarLanes, AVehiclePastTheEndParksForFiveCyclesStillHoldingItsPlaceThenGoes) {
    OpenRoads(1, 4);
    cars().BeginCarSpawning();
    ASSERT_EQ(Lane(0).cars.size(), 2u);
    const auto leaving = Lane(0).cars[0];
    CarClass& figure = GiveFigure(*leaving);
    cars().currentInsideCar = figure;
    leaving->progress = 1.01f;
    Listen();

    Cycles(1);
    EXPECT_TRUE(leaving->isParking);
    EXPECT_EQ(leaving->parkingTickCountdown, 5);
    ASSERT_EQ(leftRides.size(), 1u);  // the ride ends as soon as the vehicle parks
    EXPECT_EQ(leftRides[0], leaving);

    // The countdown of 5 falls by one a cycle, so four cycles leave 1 and the vehicle still fills
    // one of the lane's two places. The fifth removes it.
    Cycles(4);
    EXPECT_EQ(Lane(0).cars.size(), 2u);
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(removed.empty());

    Cycles(1);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], leaving);
    // Removal raises the leave event a second time for the same ride, so a listener has to cope
    // with both.
    EXPECT_EQ(leftRides.size(), 2u);
    EXPECT_EQ(Lane(0).cars.size(), 1u);
    // The freed place fills on the next cycle.
    Cycles(1);
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(CarLanes, AVehicleTheRiderStoppedNeitherParksNorGoes) {
    OpenRoads(1, 1);
    ASSERT_TRUE(cars().SpawnNextCar(Lane(0), 1.2f));
    Lane(0).cars[0]->userStopped = true;
    // Eight cycles are more than the six that parking and removal take. The cap of 1 keeps a
    // second car from changing the count.
    Cycles(8);
    EXPECT_FALSE(Lane(0).cars[0]->isParking);
    EXPECT_EQ(Lane(0).cars.size(), 1u);
}

TEST_F(CarLanes, RemovingALaneRemovesItsVehiclesAndEndsTheirRideFirst) {
    OpenRoads(2, 4);
    cars().BeginCarSpawning();
    const auto ridden = Lane(1).cars[1];
    cars().currentInsideCar = GiveFigure(*ridden);
    const auto other = Lane(1).cars[0];
    Listen();

    cars().RemoveSpline(nullptr);
    cars().RemoveSpline(lanes[1].TryGet());
    EXPECT_EQ(cars().splineDataList.size(), 1u);
    EXPECT_EQ(removed, (std::vector{other, ridden}));
    // The leave event is raised for the ridden vehicle and not for the other one on the lane.
    EXPECT_EQ(leftRides, std::vector{ridden});
    // The test still holds the vehicle and its figure, but the lookup no longer finds them once
    // the lane is gone.
    EXPECT_EQ(cars().GetCarDataByCarObj(ridden->cc.TryGet()), nullptr);
    EXPECT_EQ(cars().GetCarDataByCarObj(nullptr), nullptr);
    CarClass& kept = GiveFigure(*Lane(0).cars[1]);
    EXPECT_EQ(cars().GetCarDataByCarObj(&kept), Lane(0).cars[1]);
}

TEST_F(CarLanes, ResetForgetsTheLanesTheWantedListAndTheRide) {
    AddLane("Tram_1", {0, 0, 0}, {10, 0, 0});
    SetupLanes();
    cars().SetServiceCarDistribution({TRAM});
    cars().maxRegularCars = 7;
    cars().nextSpawnTick = 3;
    cars().basicMoveSpeed = 1;
    cars().isPausedCurrentInsdieCar = true;
    cars().dirty = true;
    cars().SaveDataImmediately();
    EXPECT_FALSE(cars().dirty);

    cars().Reset();
    EXPECT_TRUE(cars().splineDataList.empty());
    EXPECT_FALSE(cars().serviceCarDistributionOrigin);
    // Reset returns the cap to 1, not to the 0 that a city without lanes gets from
    // SetRegularCarDistribution.
    EXPECT_EQ(cars().maxRegularCars, 1);
    EXPECT_EQ(cars().nextSpawnTick, 0);
    EXPECT_FLOAT_EQ(cars().basicMoveSpeed, 0.2f);
    EXPECT_FALSE(cars().isPausedCurrentInsdieCar);
}

}  // namespace
}  // namespace Vornhollow
