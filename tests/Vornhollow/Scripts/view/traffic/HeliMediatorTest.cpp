/*
 * Checks the aircraft view by driving the aircraft model and reading back what changes in the
 * scene. The fixture builds a view with its content, two templates and one flight path, then
 * switches it on. The tests act through startup events, ticks and settings, and look at the figure
 * that the model's record points to.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/vo/SettingsData.h"
#include "Vornhollow/Scripts/view/common/RotatingScript.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "Vornhollow/Scripts/view/traffic/HeliMediator.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/Scene.h"

// The aircraft view: the flight paths it hands over, the figures it makes and their rotors.
namespace Vornhollow {
namespace {

class AircraftView : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        mw::GameObject& root = mw::GameObject::Create("HeliMediator");
        // The root is off while its parts are added and goes on as the last step, so the view
        // becomes active with content, templates and path in place.
        root.SetActive(false);
        view = &root.AddComponent<HeliMediator>();
        mw::GameObject& content = mw::GameObject::Create("Content", &root);
        view->content = mw::Ref(&content);
        // The order matters: the last template is never drawn, so of these two just the news one
        // can be picked and the test can expect its type.
        for (const HeliType type : {HeliType::NEWS, HeliType::ZEPPELIN}) {
            mw::GameObject& prototype = mw::GameObject::Create("Template", &root);
            prototype.AddComponent<HeliClass>().type = type;
            mw::GameObject::Create("Rotor", &prototype).AddComponent<RotatingScript>();
            prototype.SetActive(false);
            view->heliTemplates.emplace_back(prototype.GetComponent<HeliClass>());
        }
        auto& path = mw::GameObject::Create("Flight", &root).AddComponent<mw::BezierSplineComponent>();
        // A straight flight 90 long at height 30. The inner handles sit at 30 and 60, the thirds
        // of the way, so progress grows evenly with distance.
        path.SetLocalSpline(
            mw::BezierSpline({{{0, 30, 0}, {0, 30, 0}, {0, 30, 30}}, {{0, 30, 90}, {0, 30, 60}, {0, 30, 90}}}));
        PlayerProxy::instance().allProxiesSetup = true;
        root.SetActive(true);
    }
    static void StartUp(bool start) {
        ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, start ? 1 : 0);
    }
    static bool RotorsRun(const HeliData& heli) {
        return heli.hc->gameObject().GetComponentsInChildren<RotatingScript>(true).front()->enabled();
    }

    HeliMediator* view = nullptr;
    HeliProxy& helis = HeliProxy::instance();
};

TEST_F(AircraftView, MakesFiguresFromAllButTheLastTemplateAndSwitchesTheirRotors) {
    ASSERT_TRUE(helis.splines.has_value());
    ASSERT_EQ(helis.splines->size(), 1u) << "the flight path below the view is handed over";
    StartUp(true);
    ASSERT_TRUE(helis.AddHeli({0, 30, 0}));
    helis.SetTotalHelis(1);
    helis.OnTick();
    const auto& heli = helis.heliDataList.front();
    ASSERT_TRUE(heli->hc);
    EXPECT_EQ(heli->hc->type, HeliType::NEWS) << "the zeppelin, last of two, is never drawn";
    EXPECT_EQ(heli->hc->gameObject().parent(), view->content.TryGet());

    // Jumps past the end of the one-piece path, so the next tick lands the aircraft without flying
    // the whole way.
    heli->progress = 2;
    helis.OnTick();
    EXPECT_FALSE(RotorsRun(*heli)) << "landed";
    for (int tick = 0; tick < HeliProxy::TICKS_PARKING_TIME; ++tick) helis.OnTick();
    EXPECT_TRUE(RotorsRun(*heli)) << "taken off again";

    StartUp(false);
    // The figure is marked for removal but can still be read, as no frame has run since the reset.
    EXPECT_TRUE(heli->hc->gameObject().destroying()) << "a city reset takes the figures away";
}

TEST_F(AircraftView, TheVehiclesSettingHidesTheAircraft) {
    StartUp(true);
    EXPECT_TRUE(view->content->activeSelf());
    SettingsData settings = *PlayerProxy::instance().GetSettings();
    settings.settingCars = false;
    PlayerProxy::instance().UpdateSettingsData(settings);
    EXPECT_FALSE(view->content->activeSelf());
}

}  // namespace
}  // namespace Vornhollow
