/*
 * Opens the car ride and then the aircraft ride on each screen of the suite and measures the
 * buttons of the overlay. The fixture builds the ride screen over the popup fixture's scene and
 * sends the startup event. The test then puts a vehicle record and its figure into the model,
 * enters the ride through the model and checks the overlay of that ride.
 */
#include "Vornhollow/PopupLookFixture.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "Vornhollow/Scripts/view/traffic/InsideCarMediator.h"
#include "Vornhollow/Scripts/view/traffic/InsideHeliMediator.h"
#include "engine/scene/Scene.h"

// The ride overlays on every screen: the two buttons stay above the home bar, whole in every language, big enough
// for a thumb.
namespace Vornhollow {
namespace {

class RideLookTest : public PopupLookTest {
protected:
    void SetUp() override {
        PopupLookTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it builds anything.
        if (IsSkipped()) return;
        mw::SceneFiles::Build("screens/overlays/Ride.xml");
        if (auto* iris = mw::SceneManager::active().FindRoot("OverlayCanvas")->Find("CircleOpener"))
            iris->SetActive(false);
        ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
        Draw();  // the canvas measures the window and its notches
    }
    static mw::GameObject& Overlay(const char* name) {
        return *mw::SceneManager::active().FindRoot("RideCanvas")->Find(name);
    }
    // Call it with the ride already entered. Four frames are drawn first, so the snapshot and the
    // measurements see the overlay after the change.
    void ExpectFits(const char* name) {
        for (int i = 0; i < 4; ++i) Draw();
        Snapshot(name);
        mw::GameObject& overlay = Overlay(name);
        mw::GameObject& controls = *overlay.FindDeep("Controls");
        look::ExpectWhole(overlay, controls);
        const float safeBottom = overlay.GetComponentInParent<mw::Canvas>()->SafeInsets()[1];
        // An upper limit for the lower edge, counted from the safe area: with an inset of 34 the
        // controls must start below 234.
        EXPECT_LT(controls.GetComponent<mw::RectTransform>()->CanvasRect().min.y, safeBottom + 200)
            << "the buttons sit at the foot, within reach of a thumb";
        for (const char* button : {"StopContinue", "Leave"}) look::ExpectTappable(*controls.FindDeep(button));
    }
};

TEST_P(RideLookTest, TheCarAndTheZeppelinRidesKeepTheirButtonsWholeAboveTheHomeBar) {
    auto& car = mw::GameObject::Create("Car").AddComponent<CarClass>();
    car.type = CarType::SCOOLBUS;
    auto data = std::make_shared<CarData>();
    data->cc = mw::Ref(&car);
    data->userStopped = true;
    auto& cars = CarProxy::instance();
    // The ride is entered by figure, so the record that links to the figure has to be in a lane's
    // list first.
    cars.splineDataList.emplace_back().cars.push_back(data);
    ASSERT_TRUE(cars.EnterInsideCar(mw::Ref(&car)));
    cars.isPausedCurrentInsdieCar = true;
    // The pause flag was written straight into the model, so the button text is refreshed by hand.
    Overlay("InsideCar").GetComponent<InsideCarMediator>()->UpdateButtonText();
    ExpectFits("InsideCar");
    cars.LeaveInsideCar();

    auto& zeppelin = mw::GameObject::Create("Zeppelin").AddComponent<HeliClass>();
    zeppelin.type = HeliType::ZEPPELIN;
    auto heli = std::make_shared<HeliData>();
    heli->hc = mw::Ref(&zeppelin);
    heli->isParking = true;
    HeliProxy::instance().heliDataList.push_back(heli);
    ASSERT_TRUE(HeliProxy::instance().EnterInsideHeli(mw::Ref(&zeppelin)));
    ExpectFits("InsideHeli");
}

INSTANTIATE_TEST_SUITE_P(Screens, RideLookTest, look::Screens(), look::Name);

}  // namespace
}  // namespace Vornhollow
