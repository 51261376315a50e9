#include <cmath>

#include <gtest/gtest.h>

#include "Vornhollow/GameFrames.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/Riversidepathcalculator.h"
#include "Vornhollow/TrafficFixture.h"

namespace Vornhollow {
namespace {

using enum CarType;

class CarMovement : public TrafficTest {
protected:
    static void InCity(int index) { PlayerProxy::instance().playerData->cityIndex = index; }
};

// A loop of two straight 100 m pieces out and back: 200 m to the whole parameter.
TEST_F(CarMovement, OnALoopTheParameterWrapsRoundBothWays) {
    AddLane("Road_Loop", {0, 0, 0}, {100, 0, 0}, 1, true);
    AddLane("Road_Mirror", {0, 0, 0}, {100, 0, 0}, 1, true);
    AddLane("Road_End", {0, 0, 0}, {100, 0, 0});
    SetupLanes();
    const auto ahead = Put(0, REGULAR, 0.999f);
    const auto back = Put(1, REGULAR, 0.004f);
    const auto end = Put(2, REGULAR, 0.99f);

    cars().UpdateCarPosition(*ahead, Lane(0), 0.021f * 200 / 0.2f);
    cars().UpdateCarPosition(*back, Lane(1), 0.014f * 200 / 0.2f);
    cars().UpdateCarPosition(*end, Lane(2), 0.02f * 100 / 0.2f);
    EXPECT_NEAR(ahead->progress, 0.02f, 1e-4f);
    EXPECT_NEAR(back->progress, 0.99f, 1e-4f);
    // The end of an open lane is passed, for the tick to see.
    EXPECT_NEAR(end->progress, 1.01f, 1e-4f);

    EXPECT_NEAR(glm::distance(ahead->cc->pos(), mw::Vec3(4, 0, 0)), 0, 1e-2f);
    EXPECT_NEAR(glm::distance(back->cc->pos(), mw::Vec3(2, 0, 0)), 0, 1e-2f);

    // Out along the first piece, a figure faces its way; on the mirror lane it is turned round to face back.
    const auto out = Put(0, REGULAR, 0.3f);
    const auto home = Put(1, REGULAR, 0.3f);
    for (const auto& car : {out, home}) car->cc->transform().SetPosition({60, 0, 0});
    cars().UpdateCarPosition(*out, Lane(0), 1);
    cars().UpdateCarPosition(*home, Lane(1), 1);
    EXPECT_GT(out->cc->transform().forward().x, 0.99f);
    EXPECT_LT(home->cc->transform().forward().x, -0.99f);
    EXPECT_LT(home->progress, 0.3f);
}

TEST_F(CarMovement, AFailingMoveLeavesTheFigureWhereItWas) {
    AddLane("Road_1", {0, 0, 0}, {100, 0, 0});
    SetupLanes();
    const auto car = Put(0, REGULAR, 0.5f);
    car->cc->transform().SetPosition({1, 2, 3});
    mw::GameObject::Destroy(lanes[0]->gameObject());
    test::Frames(1);
    LogCapture log;
    cars().UpdateCarPosition(*car, Lane(0), 10);
    EXPECT_EQ(car->cc->pos(), mw::Vec3(1, 2, 3));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(" - passed deltaMov 2, progress 0.5"), std::string::npos) << log.errors[0];
}

TEST_F(CarMovement, TheRiverCityTrainsFollowTheirProfileWhateverTheFrame) {
    AddLane("Spline10_Train", {0, 0, 0}, {1000, 0, 0});
    AddLane("Spline11_Train", {0, 0, 0}, {1000, 0, 0});
    AddLane("Harbour_Train", {0, 0, 0}, {1000, 0, 0});
    SetupLanes();
    struct Case {
        std::size_t lane;
        float progress, lastSpeed, step;
    };
    const std::vector<Case> cases{
        {0, 0.2690f, 0.14f, 0.14f},     // braking for the platform, at its target
        {0, 0.2690f, 0.3f, 0.275f},     // still braking towards 0.14
        {0, 0.26903f, 0.14f, 0.002f},   // at the platform: a crawl at once
        {0, 0.27f, 0.002f, 0.027f},     // leaving: 0.025 a frame towards 2.2
        {0, 0.5f, 0, 0.002f},           // a new train starts at a crawl
        {0, 0.99796f, 0.7f, 0.002f},    // the second platform
        {1, 0.2562283f, 0.7f, 0.002f},  // the other line's platform
        {1, 0.66f, 2.2f, 2.175f},       // 1.3 on the bridge
        {2, 0.5f, 0.7f, 0.1f},          // any other railway of the city
    };
    for (const Case& c : cases) {
        CarData car;
        car.progress = c.progress;
        car.lastSpeed = c.lastSpeed;
        EXPECT_NEAR(Riversidepathcalculator::TrainMove(car, Lane(c.lane)), c.step, 1e-6f)
            << lanes[c.lane]->gameObject().name() << " at " << c.progress;
    }
    EXPECT_EQ(Riversidepathcalculator::TrainSplin10.size(), 15u);
    EXPECT_EQ(Riversidepathcalculator::TrainSplin11.size(), 17u);

    // In the river city the step is the profile's, whatever the distance the frame offers.
    InCity(3);
    const auto slow = Put(2, TRAIN, 0.5f);
    const auto fast = Put(2, TRAIN, 0.5f);
    cars().UpdateTrainPosition(*slow, Lane(2), 1);
    cars().UpdateTrainPosition(*fast, Lane(2), 100);
    EXPECT_NEAR(slow->progress, 0.5001f, 1e-6f);
    EXPECT_EQ(slow->progress, fast->progress);
}

TEST_F(CarMovement, ATrainStartsItsLaneAgainAtTheEnd) {
    AddLane("Train_1", {0, 0, 0}, {100, 0, 0});
    SetupLanes();
    const auto train = Put(0, TRAIN, 0.99f);
    cars().UpdateTrainPosition(*train, Lane(0), 0.02f * 100 / 0.2f);
    EXPECT_EQ(train->progress, 0);
    EXPECT_NEAR(train->cc->pos().x, 100, 1e-2f);  // at the end this frame, from the first point the next
}

TEST_F(CarMovement, ABoatRocksFromJustBelowMinusThreeToJustAboveFourQuickestWhenLevel) {
    AddLane("Sailboat_1", {0, 0, 0}, {0, 0, 1000});
    SetupLanes();
    const auto boat = Put(0, SAILBOAT, 0);
    std::vector<float> angles;
    for (int frame = 0; frame < 600; ++frame) {
        cars().UpdateYachtPosition(*boat, Lane(0), 1);
        angles.push_back(boat->lastMotionUp);
    }
    EXPECT_NEAR(angles[0], -0.09f, 1e-6f);
    EXPECT_NEAR(angles[1], -0.18f, 1e-6f);
    const auto [low, high] = std::ranges::minmax(angles);
    EXPECT_LT(low, -3);
    EXPECT_GT(low, -3.09f);
    EXPECT_GT(high, 4);
    EXPECT_LT(high, 4.03f);
    // The figure pitches and rolls by the angle and heads along the lane (+z).
    const mw::Vec3 euler = boat->cc->transform().eulerAngles();
    const float expected = std::fmod(boat->lastMotionUp + 360, 360.0f);
    EXPECT_NEAR(euler.x, expected, 1e-2f);
    EXPECT_NEAR(euler.z, expected, 1e-2f);
    EXPECT_NEAR(std::min(euler.y, 360 - euler.y), 0, 1e-2f);
}

}  // namespace
}  // namespace Vornhollow
