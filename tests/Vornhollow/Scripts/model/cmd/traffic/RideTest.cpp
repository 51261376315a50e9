/*
 * Plays whole rides against the real overlays: an enter command starts a fade, the fade puts the
 * rider's camera on the figure and hides the map, and a leave button, a command or an event brings
 * the map back. The fixture builds the ride screen, a map camera and two districts, then lets
 * tests add vehicles and aircraft to the shared CarProxy and HeliProxy. Time moves through
 * Seconds: 1.1 seconds outlast the fade, while 0.5 seconds stop in the middle of it. OnMap sums up
 * the state that has to hold before and after a ride.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameFrames.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoBackgroundCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/EnterCarCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/EnterHeliCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/LeaveCarCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/MoveCamToCarCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "Vornhollow/Scripts/view/traffic/InsideCarMediator.h"
#include "Vornhollow/Scripts/view/traffic/InsideHeliMediator.h"
#include "Vornhollow/TestContent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/TouchCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// Riding along: from a tap through the fade into a vehicle or aircraft, its overlay, and back to the map.
namespace Vornhollow {
namespace {

using test::Seconds;

class Ride : public CityTest {
protected:
    // The order matters: the content root is set before the ride screen is built from it, and the
    // startup event comes last, when the screen, the cameras, the districts and the player's flags
    // are in place for whoever reacts to it.
    void SetUp() override {
        CityTest::SetUp();
        LogProxy::instance().ReadData();
        ASSERT_TRUE(UseTestContent());
        mw::SceneFiles::Build("screens/overlays/Ride.xml");
        auto& camera = mw::GameObject::Create("Main Camera");
        screen.mainCamera = mw::Ref(&camera.AddComponent<mw::Camera>());
        screen.mtc = mw::Ref(&camera.AddComponent<mw::TouchCamera>());
        // AddCar puts its vehicles on the front entry of this list, so there has to be one before
        // a test adds a car.
        cars.splineDataList.emplace_back();
        District& first = AddDistrict("First", 1, 1, {});
        District& next = AddDistrict("Next", 2, 2, {});
        LoadDistricts({&first, &next});
        auto& player = PlayerProxy::instance();
        player.allProxiesSetup = true;
        player.cityLoaded = true;
        player.isAppPaused = false;
        screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    }
    /// A vehicle figure of `type` on the lane, at `at`.
    mw::Ref<CarClass> AddCar(CarType type, mw::Vec3 at = {10, 0, 20}) {
        auto& figure = mw::GameObject::Create("Car").AddComponent<CarClass>();
        figure.type = type;
        // Away from the origin, so that a seat camera left at the figure's zero point would not
        // pass for one placed at camPos.
        figure.camPos = {0, 1.2f, 0.3f};
        figure.transform().SetPosition(at);
        auto car = std::make_shared<CarData>();
        car->carType = type;
        // The data points back to its figure, which is how GetCarDataByCarObj can find the record
        // for the figure a test holds.
        car->cc = mw::Ref(&figure);
        cars.splineDataList.front().cars.push_back(car);
        return car->cc;
    }
    // The kind is set on the figure alone. The new record is the last in heliDataList, so tests
    // reach it through back().
    mw::Ref<HeliClass> AddHeli(HeliType type) {
        auto& figure = mw::GameObject::Create("Heli").AddComponent<HeliClass>();
        figure.type = type;
        auto heli = std::make_shared<HeliData>();
        heli->hc = mw::Ref(&figure);
        helis.heliDataList.push_back(heli);
        return heli->hc;
    }
    /// The waiting server log lines of an action without data.
    static std::size_t Logged(const std::string& action) {
        // Matches the end of a line, so an action followed by data is not counted, and the leading
        // semicolon keeps a longer action name with the same ending out. Lines add up over a test,
        // so a second ride of the same kind gives 2.
        return static_cast<std::size_t>(
            std::ranges::count_if(LogProxy::instance().ldata->newMsg,
                                  [&](const std::string& line) { return line.ends_with(";" + action + ">"); }));
    }
    template <class T>
    static T& Overlay(const char* name) {
        // The name must be that of an object under RideCanvas which carries a T, since the lookups
        // are dereferenced directly.
        return *mw::SceneManager::active().FindRoot("RideCanvas")->Find(name)->GetComponent<T>();
    }
    static std::string Text(const mw::Ref<mw::Label>& label) { return label->text(); }
    // Checks the four parts of the map state together: the interface is visible, the map camera's
    // object is on, and neither proxy has a ride. A ride that was only half undone fails here.
    bool OnMap() const {
        return !screen.UiIsHidden && screen.mainCamera->gameObject().activeSelf() && !cars.IsInCar() &&
               !helis.IsInHeli();
    }

    ScreenProxy& screen = ScreenProxy::instance();
    CarProxy& cars = CarProxy::instance();
    HeliProxy& helis = HeliProxy::instance();
};

TEST_F(Ride, ACarIsRiddenStoppedContinuedAndLeft) {
    const auto car = AddCar(CarType::TAXI);
    auto& overlay = Overlay<InsideCarMediator>("InsideCar");
    EXPECT_FALSE(overlay.content->activeSelf());
    EnterCarCmd().Run(car);
    EXPECT_EQ(Logged("entercar"), 1u) << "logged at the tap, not after the fade";
    EXPECT_TRUE(OnMap()) << "the map stays under the fade";
    Seconds(1.1f);

    EXPECT_TRUE(cars.IsInCar(car.TryGet()));
    EXPECT_TRUE(screen.UiIsHidden);
    EXPECT_FALSE(screen.mainCamera->gameObject().activeSelf());
    EXPECT_TRUE(overlay.content->activeSelf());
    // The overlay owns one camera and lends it to the ride: it hangs under the vehicle's figure
    // while riding and has to return under the overlay's content afterwards, otherwise it would go
    // away with the figure.
    mw::Camera& seat = *overlay.carCamera;
    EXPECT_TRUE(seat.enabled() && seat.gameObject().activeInHierarchy());
    EXPECT_EQ(seat.gameObject().parent(), &car->gameObject());
    EXPECT_EQ(seat.transform().localPosition(), car->camPos);
    EXPECT_NEAR(seat.transform().forward().z, 1, 1e-5f) << "looking straight ahead along the vehicle";
    EXPECT_EQ(mw::Camera::main(), &seat);
    EXPECT_EQ(Text(overlay.leaveCarText), PresentationUtil::Trans("leave_car"));
    EXPECT_EQ(Text(overlay.stopContinueText), PresentationUtil::Trans("car_stop"));

    overlay.OnStopContinueButton();
    EXPECT_TRUE(cars.IsPaused());
    EXPECT_TRUE(cars.GetCurrentCarData()->userStopped);
    EXPECT_EQ(Text(overlay.stopContinueText), PresentationUtil::Trans("car_continue"));
    overlay.OnStopContinueButton();
    EXPECT_FALSE(cars.GetCurrentCarData()->userStopped);
    // The third press stops the car again, so that the ride is left from the stopped state.
    overlay.OnStopContinueButton();

    overlay.OnLeaveButton();
    // The record is looked up by its figure, because after leaving there is no current car to ask
    // for.
    EXPECT_FALSE(cars.GetCarDataByCarObj(car.TryGet())->userStopped) << "a stopped car moves on after the rider";
    EXPECT_TRUE(OnMap());
    EXPECT_FALSE(overlay.content->activeSelf());
    EXPECT_FALSE(seat.gameObject().activeSelf());
    EXPECT_EQ(seat.gameObject().parent(), overlay.content.TryGet()) << "the camera is back under the overlay";
}

TEST_F(Ride, EachKindShowsItsOwnOverlayAndTexts) {
    // Pairs a vehicle kind with the overlay that must open and the key of its leave text; a tram
    // shares both with the cars.
    struct Case {
        CarType type;
        const char* overlay;
        const char* leaveKey;
    };
    for (const Case& c :
         {Case{CarType::TRAM, "InsideCar", "leave_car"}, Case{CarType::TRAIN, "InsideTrain", "leave_train"},
          Case{CarType::YACHT, "InsideShip", "leave_ship"}}) {
        const auto car = AddCar(c.type);
        EnterCarCmd().Run(car);
        Seconds(1.1f);
        auto& overlay = Overlay<InsideCarMediator>(c.overlay);
        EXPECT_TRUE(overlay.content->activeSelf()) << c.overlay;
        EXPECT_EQ(Text(overlay.leaveCarText), PresentationUtil::Trans(c.leaveKey)) << c.overlay;
        // Leaves through the command instead of the overlay's button, and clears the ride before
        // the next kind is entered.
        LeaveCarCmd().Run();
        EXPECT_FALSE(overlay.content->activeSelf()) << c.overlay;
        EXPECT_TRUE(OnMap()) << c.overlay;
    }
    // Both aircraft kinds use this one overlay, so its leave text must be set anew on each ride:
    // first leave_zeppelin, then leave_heli.
    auto& overlay = Overlay<InsideHeliMediator>("InsideHeli");
    for (const auto& [type, key] :
         {std::pair{HeliType::ZEPPELIN, "leave_zeppelin"}, std::pair{HeliType::NEWS, "leave_heli"}}) {
        const auto heli = AddHeli(type);
        EnterHeliCmd().Run(heli);
        EXPECT_EQ(Logged("enterheli"), type == HeliType::ZEPPELIN ? 1u : 2u);
        Seconds(1.1f);
        ASSERT_TRUE(helis.IsInHeli(heli.TryGet()));
        EXPECT_EQ(Text(overlay.leaveHeliText), PresentationUtil::Trans(key));
        EXPECT_EQ(Text(overlay.stopContinueText), PresentationUtil::Trans("heli_stop"));
        EXPECT_NEAR(overlay.heliCamera->transform().eulerAngles().x, 30, 1e-3f) << "the cabin looks down";
        overlay.OnLeaveButton();
        EXPECT_TRUE(OnMap());
    }
}

TEST_F(Ride, ARideEndsByItselfWhenTheVehicleParksOrTheAircraftLands) {
    const auto boat = AddCar(CarType::SAILBOAT);
    EnterCarCmd().Run(boat);
    Seconds(1.1f);
    auto& ship = Overlay<InsideCarMediator>("InsideShip");
    ASSERT_TRUE(ship.content->activeSelf());
    // Raises the event by hand with the ridden car's record, in place of driving the boat until it
    // parks.
    cars.TriggerEvent(CarProxy::EVENT_AUTO_LEAVE_CAR, cars.GetCurrentCarData());
    EXPECT_TRUE(OnMap()) << "the road overlay ends a boat ride too";
    EXPECT_FALSE(ship.content->activeSelf());

    const auto heli = AddHeli(HeliType::SERVICE);
    helis.heliDataList.back()->spline = {};
    helis.SetTotalHelis(1);
    EnterHeliCmd().Run(heli);
    Seconds(1.1f);
    ASSERT_TRUE(helis.IsInHeli());
    // With the progress put at 1.5, one tick is enough to end the ride, so the test need not fly a
    // route.
    helis.heliDataList.back()->progress = 1.5f;
    helis.OnTick();
    EXPECT_TRUE(OnMap());
    EXPECT_FALSE(Overlay<InsideHeliMediator>("InsideHeli").content->activeSelf());
}

TEST_F(Ride, AParkedVehicleShowsTheParkingStateWithTheButtonOff) {
    const auto car = AddCar(CarType::REGULAR);
    // Set before the ride begins, so the overlay has to pick up the parking state as it opens and
    // not through a later change.
    cars.GetCarDataByCarObj(car.TryGet())->isParking = true;
    EnterCarCmd().Run(car);
    Seconds(1.1f);
    auto& overlay = Overlay<InsideCarMediator>("InsideCar");
    EXPECT_EQ(Text(overlay.stopContinueText), PresentationUtil::Trans("car_parking"));
    EXPECT_FALSE(overlay.stopContinueButton->interactable);
}

// A figure removed during the fade is not ridden: riding it could never be left, and the map would stay off.
TEST_F(Ride, AVehicleGoneDuringTheFadeLeavesTheMapAsItWas) {
    const auto car = AddCar(CarType::REGULAR);
    const auto heli = AddHeli(HeliType::NEWS);
    EnterCarCmd().Run(car);
    Seconds(0.5f);
    mw::GameObject::Destroy(car->gameObject());
    // 0.5 and 0.7 seconds make 1.2, which is past the end of the fade, so the moment at which the
    // ride would have begun has been reached without its figure.
    Seconds(0.7f);
    EXPECT_TRUE(OnMap());
    EXPECT_FALSE(Overlay<InsideCarMediator>("InsideCar").content->activeSelf());

    EnterHeliCmd().Run(heli);
    Seconds(0.5f);
    mw::GameObject::Destroy(heli->gameObject());
    Seconds(0.7f);
    EXPECT_TRUE(OnMap());
}

// A car and an aircraft are never ridden at once, whichever is tapped while the other runs.
TEST_F(Ride, OneRideAtATimeOfEitherKind) {
    const auto car = AddCar(CarType::POLICE);
    const auto heli = AddHeli(HeliType::NEWS);
    EnterCarCmd().Run(car);
    Seconds(1.1f);
    // Entering the aircraft ends the running car ride at once, but the new ride begins after its
    // own fade, so for a moment neither proxy has a rider.
    EnterHeliCmd().Run(heli);
    EXPECT_FALSE(cars.IsInCar()) << "the car ride ends at the tap";
    Seconds(1.1f);
    EXPECT_TRUE(helis.IsInHeli(heli.TryGet()));
    EXPECT_TRUE(screen.UiIsHidden);

    // Opened here so that the count of errors covers just the two quick taps that follow.
    LogCapture log;
    EnterCarCmd().Run(car);
    // Comes while the car's fade is still running and is refused with the one error counted below;
    // the aircraft ridden until now was already left for the car.
    EnterHeliCmd().Run(heli);
    Seconds(1.1f);
    EXPECT_TRUE(cars.IsInCar(car.TryGet())) << "the first of two quick taps rides";
    EXPECT_FALSE(helis.IsInHeli());
    EXPECT_EQ(log.errors.size(), 1u);
    CityGoesIntoBackgroundCmd().Run(false);
    EXPECT_FALSE(cars.IsInCar()) << "going to the background ends the ride";
}

TEST_F(Ride, TheMapCameraTurnsToTheFirstVehicleOfAKind) {
    // A vehicle of another kind stands first on the lane, so simply taking the first entry would
    // send the camera to the wrong place.
    AddCar(CarType::REGULAR, {1, 0, 1});
    AddCar(CarType::AMBULANCE, {40, 0, 60});
    AddCar(CarType::AMBULANCE, {90, 0, 90});
    mw::TouchCamera& map = *screen.mtc;
    // Pitched down by 45 degrees, so that the camera looks at a point on the ground that can be
    // centred.
    map.transform().SetEulerAngles({45, 0, 0});
    MoveCamToCarCmd().Run(CarType::BUS);
    EXPECT_FALSE(map.focusing()) << "no bus: the camera stays";
    // The command also takes a service and looks for that service's vehicle, here an ambulance for
    // HEALTH.
    MoveCamToCarCmd().Run(CHFType::HEALTH);
    EXPECT_TRUE(map.focusing());
    Seconds(1);
    const mw::Vec3 reached = map.transform().position();
    // Centring on the first ambulance serves as the yardstick: a camera already there moves by
    // less than 0.01. The second ambulance is 50 and 30 units further along the two ground axes,
    // about 58 in all, so a wrong choice would show clearly.
    map.CenterOn({40, 0, 60});
    EXPECT_LT(glm::distance(map.transform().position(), reached), 0.01f) << "the first ambulance, not the second";
}

}  // namespace
}  // namespace Vornhollow
