/*
 * Checks the script steps that count vehicles, tell still traffic from moving traffic and find the
 * places where vehicles stop. The fixture builds a small city of one lane, two platforms, a train
 * and a taxi, and a system moves the train before each update and raises the tick event that start
 * waits for. Tests steer it with `moving`, play a script and compare the ending, the failure text
 * and the output. The train goes on from where the last play left it, so the order of plays within
 * a test matters.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "engine/Engine.h"
#include "engine/core/Failure.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/GameObject.h"
#include "host/drive/ScriptParser.h"
#include "host/drive/ScriptPlayer.h"

namespace mw {
namespace {

using Vornhollow::CarProxy;
using Vornhollow::CarType;

// One lane along x with a train and a taxi on it, two platforms 300 m apart, and a stand-in for the vehicle view
// that moves the train 2 m a frame but lets it stand at each platform for a while.
class ScriptVehiclesTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Failure::ResetCount();
        // The car proxy is shared by the whole process, so it starts afresh here. The lane has to
        // be set up before the first Add, which puts its car on the front entry of the proxy's
        // lane list.
        CarProxy::instance().Renew();
        GameObject& lane = GameObject::Create("Spline_Train");
        auto& spline = lane.AddComponent<BezierSplineComponent>();
        // Control points at 0, 300, 600 and 900 make a straight lane along x.
        spline.SetLocalSpline(
            BezierSpline({{{0, 0, 0}, {0, 0, 0}, {300, 0, 0}}, {{900, 0, 0}, {600, 0, 0}, {900, 0, 0}}}));
        lanes = {Ref<BezierSplineComponent>(&spline)};
        CarProxy::instance().SetupSplines(&lanes);
        // The platforms stand 10 m beside the lane, so a stop has to be matched by nearness and
        // not by an equal position.
        for (float x : {100.f, 400.f}) GameObject::Create("Platform").transform().SetPosition({x, 0, 10});
        train = Add(CarType::TRAIN);
        Add(CarType::TAXI);
        Engine::AddSystem(Engine::Phase::BeforeUpdate, [this] {
            Vornhollow::ScreenProxy::instance().TriggerEvent(Vornhollow::ScreenProxy::EVENT_SCREEN_TICK);
            if (!moving) return;
            const float x = train->cc->pos().x;
            // Each window is as wide as one 2 m step, so the passing train lands in it exactly
            // once.
            const bool atPlatform = (x >= 100 && x < 102) || (x >= 400 && x < 402);
            // Holds the train for 20 frames, two thirds of a second at 30 frames a second. The
            // count rises only at a platform and returns to 0 on the way, so the next platform
            // gets its full stop.
            if (atPlatform && standing++ < 20) return;
            if (!atPlatform) standing = 0;
            train->cc->transform().SetPosition({x + 2, 0, 0});
            train->progress += 0.002f;
        });
    }
    void TearDown() override {
        CarProxy::instance().Renew();
        Engine::Reset();
    }

    // Puts a vehicle on the only lane, with a figure in the scene that gives it a position.
    // Whatever is not a train gets a figure named TAXI, including the REGULAR car added later.
    std::shared_ptr<Vornhollow::CarData> Add(CarType type) {
        auto car = std::make_shared<Vornhollow::CarData>();
        car->carType = type;
        auto& figure = GameObject::Create(std::string(type == CarType::TRAIN ? "TRAIN" : "TAXI"))
                           .AddComponent<Vornhollow::CarClass>();
        car->cc = Ref<Vornhollow::CarClass>(&figure);
        CarProxy::instance().splineDataList.front().cars.push_back(car);
        return car;
    }

    // The train back at the start of its lane.
    void Rewind() {
        train->cc->transform().SetPosition({0, 0, 0});
        train->progress = 0;
        standing = 0;
    }

    ScriptPlayer::Ending Play(const std::string& text) {
        const auto script = ScriptParser::Parse(text);
        EXPECT_FALSE(script.error) << script.error->message;
        ScriptPlayer player({.clock = 1000, .noDrawing = "no context in tests"}, out);
        const auto ending = player.Play(script.steps);
        failure = player.failure();
        return ending;
    }

    std::vector<Ref<BezierSplineComponent>> lanes;
    std::shared_ptr<Vornhollow::CarData> train;
    // When false the train stays put, but ticks still come, so start does not fail.
    bool moving = true;
    int standing = 0;
    int framesSinceStill = 0;
    std::ostringstream out;
    std::string failure;
};

TEST_F(ScriptVehiclesTest, CountsTheVehiclesOfAKindOrOfEveryKind) {
    EXPECT_EQ(Play("expect-vehicles ANY 2\nexpect-vehicles TRAIN 1\nexpect-vehicles YACHT 0\nvehicles\n"),
              ScriptPlayer::Ending::Quit)
        << failure;
    // No start step has run, so no frame has moved the train and its numbers are all 0.
    EXPECT_NE(out.str().find("vehicle TRAIN on Spline_Train at 0 0 0 0\n"), std::string::npos) << out.str();

    EXPECT_EQ(Play("expect-vehicles TAXI 2\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 1: 1 vehicles of kind TAXI are on the lanes, not 2");
    EXPECT_EQ(Play("expect-vehicles BOAT 1\n"), ScriptPlayer::Ending::Failed);
    // The kind is left out here; the line still parses, and the play fails.
    EXPECT_EQ(Play("expect-vehicles 1\n"), ScriptPlayer::Ending::Failed);
}

TEST_F(ScriptVehiclesTest, StillAndMovingTrafficAreToldApart) {
    moving = false;
    EXPECT_EQ(Play("start\nexpect-traffic-still 5\n"), ScriptPlayer::Ending::Quit) << failure;

    moving = true;
    EXPECT_EQ(Play("start\nexpect-traffic-still 1\n"), ScriptPlayer::Ending::Failed);
    // Start runs one frame, so the watch begins at a progress of 0.002, and 30 frames of 0.002
    // later it is about 0.062. Only the beginning is compared, which leaves the further digits of
    // the float open.
    EXPECT_TRUE(failure.starts_with("line 2: a TRAIN moved from 0.002 to 0.06")) << failure;

    EXPECT_EQ(Play("start\nexpect-traffic-moves TRAIN 1\n"), ScriptPlayer::Ending::Quit) << failure;
    EXPECT_EQ(Play("start\nexpect-traffic-moves TAXI 1\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: a TAXI at 0 0 0 did not move");
    // A kind with no vehicle on the lanes fails instead of passing for want of anything that stood
    // still.
    EXPECT_EQ(Play("start\nexpect-traffic-moves YACHT 1\n"), ScriptPlayer::Ending::Failed);

    moving = false;
    Engine::AddSystem(Engine::Phase::BeforeUpdate, [this] {
        // Start uses the first of these frames and the watch the next 30, so the tenth adds a car
        // in the middle of the watch. Nothing moves, yet the changed number alone must fail the
        // step.
        if (++framesSinceStill == 10) Add(CarType::REGULAR);
    });
    EXPECT_EQ(Play("start\nexpect-traffic-still 1\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: the lanes held 2 vehicles and now hold 3");
}

TEST_F(ScriptVehiclesTest, FindsTheStopsAtDistinctPlacesNearTheNamedObjects) {
    // The numbers are the places wanted and the seconds to watch. From 0 the train needs 50 frames
    // to the first platform, 20 to stand, 150 to the second and 20 to stand, well within the 600
    // frames of 20 seconds.
    EXPECT_EQ(Play("start\nexpect-stops TRAIN Platform 2 20\n"), ScriptPlayer::Ending::Quit) << failure;
    // A stop is told at the vehicle's own place on the lane, with z at 0, not at the platform's z
    // of 10.
    EXPECT_NE(out.str().find("stop of a TRAIN at 100 0 0\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("stop of a TRAIN at 400 0 0\n"), std::string::npos) << out.str();

    // The taxi stands all the time, but nowhere near a platform; a third platform is never reached.
    EXPECT_EQ(Play("start\nexpect-stops TAXI Platform 1 5\n"), ScriptPlayer::Ending::Failed);
    // The plays above took the train past both platforms, so without this it would make no more
    // stops and the count below would not be 2.
    Rewind();
    EXPECT_EQ(Play("start\nexpect-stops TRAIN Platform 3 20\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: vehicles of kind TRAIN stood at 2 places by a Platform in 20 s, not 3");
    // A name that no object bears is told apart from an object by which nothing stopped.
    EXPECT_EQ(Play("start\nexpect-stops TRAIN Harbour 1 5\n"), ScriptPlayer::Ending::Failed);
    EXPECT_EQ(failure, "line 2: the city has nothing called 'Harbour'");
}

}  // namespace
}  // namespace mw
