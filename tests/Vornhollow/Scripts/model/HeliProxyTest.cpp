/*
 * Drives the aircraft model by hand: the tests call the position update and the tick themselves
 * instead of letting frames run. UpdateHeliPosition moves an aircraft along its path by raising
 * its progress, and OnTick reads that progress to spawn, land and restart aircraft. The tests
 * supply what the scene otherwise would, namely flight paths in the shared list and a figure for
 * an aircraft. The last test reaches the same model through the purchase commands.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyAllExtensionsCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyExtensionCmd.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/paths/BezierSplineComponent.h"

// The aircraft: one per flight path near a helipad, its flight, landing and take-off, and its rider's stops.
namespace Vornhollow {
namespace {

class Aircraft : public CityTest {
protected:
    /// A straight flight path of `length` metres along z, starting at `from`.
    mw::BezierSplineComponent& AddPath(mw::Vec3 from, float length = 100) {
        auto& path = mw::GameObject::Create("Flight").AddComponent<mw::BezierSplineComponent>();
        const mw::Vec3 to = from + mw::Vec3(0, 0, length);
        // A point is given as position, incoming handle and outgoing handle. With the handles a
        // third of the length from the ends, the curve runs evenly along the line, so distance and
        // progress stay in proportion.
        path.SetLocalSpline(mw::BezierSpline(
            {{from, from, from + mw::Vec3(0, 0, length / 3)}, {to, to - mw::Vec3(0, 0, length / 3), to}}));
        // The list is absent until the first path is added, and that is the state in which AddHeli
        // has to refuse.
        if (!helis.splines) helis.splines.emplace();
        helis.splines->emplace_back(&path);
        return path;
    }
    /// What the aircraft view does on a spawn: a figure for the aircraft.
    HeliClass& GiveFigure(HeliData& heli, HeliType type = HeliType::NEWS) {
        auto& figure = mw::GameObject::Create("Heli").AddComponent<HeliClass>();
        figure.type = type;
        // The model holds just a reference to the figure, which belongs to the scene.
        heli.hc = mw::Ref(&figure);
        return figure;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) helis.OnTick();
    }

    HeliProxy& helis = HeliProxy::instance();
};

TEST_F(Aircraft, EachPathCarriesOneAircraftFromTheNearestPad) {
    EXPECT_FALSE(helis.AddHeli({0, 0, 0})) << "no paths, no aircraft";
    AddPath({0, 0, 0});
    AddPath({500, 0, 0});
    // The far end counts as well as the start: the pad is about 11 metres from the end at z = 100,
    // but some 95 from the start.
    EXPECT_TRUE(helis.AddHeli({10, 0, 95})) << "near the far end of the first path";
    EXPECT_TRUE(helis.AddHeli({480, 0, 0}));
    EXPECT_FALSE(helis.AddHeli({5, 0, 0})) << "the first path is taken";
    ASSERT_EQ(helis.heliDataList.size(), 2u);
    EXPECT_EQ(helis.heliDataList[0]->spline.TryGet(), helis.splines->at(0).TryGet());
    EXPECT_EQ(helis.heliDataList[1]->spline.TryGet(), helis.splines->at(1).TryGet());
}

TEST_F(Aircraft, OnlyThoseCountedTakePartAndEachGetsAFigureOnce) {
    AddPath({0, 0, 0});
    AddPath({500, 0, 0});
    helis.AddHeli({0, 0, 0});
    helis.AddHeli({500, 0, 0});
    // The count takes aircraft from the front of the list, so the second one stays out for now.
    helis.SetTotalHelis(1);
    std::vector<std::shared_ptr<HeliData>> spawned;
    helis.StartListening(HeliProxy::EVENT_SPAWN_HELI, [&](const EventData& ed) {
        spawned.push_back(ed.DataRecord<HeliData>());
        // The figure is set while the event is being raised, so the two ticks that follow find it
        // and ask for no other.
        GiveFigure(*spawned.back());
    });
    Ticks(3);
    ASSERT_EQ(spawned.size(), 1u);
    // The event carries the list's own record and not a copy, which is why setting the figure on
    // it reaches the model.
    EXPECT_EQ(spawned[0], helis.heliDataList[0]);
    helis.SetTotalHelis(5);
    Ticks(1);
    EXPECT_EQ(spawned.size(), 2u) << "a count beyond the list takes the whole list";
}

TEST_F(Aircraft, PassingTheEndLandsForTwentyTicksThenStartsAgain) {
    AddPath({0, 0, 0});
    helis.AddHeli({0, 0, 0});
    helis.SetTotalHelis(1);
    HeliData& heli = *helis.heliDataList[0];
    GiveFigure(heli);
    int paused = 0, resumed = 0;
    helis.StartListening(HeliProxy::EVENT_PAUSE_HELI, [&](const EventData&) { ++paused; });
    helis.StartListening(HeliProxy::EVENT_RESUME_HELI, [&](const EventData&) { ++resumed; });

    heli.progress = 0.99995f;
    helis.UpdateHeliPosition(heli, 0.0001f, 0);
    EXPECT_LT(heli.progress, 1) << "a small step from near the end stays below it";
    Ticks(1);
    EXPECT_FALSE(heli.isParking);
    // A long step takes progress past 1. The update leaves it there, and the next tick recognises
    // the end of the flight by it.
    helis.UpdateHeliPosition(heli, 10, 0);
    EXPECT_GT(heli.progress, 1);
    Ticks(1);
    EXPECT_TRUE(heli.isParking);
    EXPECT_EQ(paused, 1);
    // Landing happened on the tick before, and parking is counted from there: 19 more ticks on the
    // ground, then the 20th takes off.
    Ticks(HeliProxy::TICKS_PARKING_TIME - 1);
    EXPECT_TRUE(heli.isParking) << "still on the ground after 19 ticks";
    EXPECT_EQ(resumed, 0);
    Ticks(1);
    EXPECT_FALSE(heli.isParking);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(heli.progress, 0) << "it takes off from the first point";
}

TEST_F(Aircraft, StepsByGameSpeedAndZeppelinsSlower) {
    // Two units of step move 0.6 metres, or 0.3 per unit. The zeppelin covers 0.12 per unit, which
    // is 40 percent of that.
    for (const auto& [type, metres] :
         {std::pair{HeliType::NEWS, 0.6f}, std::pair{HeliType::SERVICE, 0.6f}, std::pair{HeliType::ZEPPELIN, 0.24f}}) {
        // A record of its own, outside the list, so that no tick or count plays a part.
        HeliData heli;
        // The path is 90 metres long where the default is 100; the expected distances are in
        // metres and do not depend on the length.
        heli.spline = mw::Ref(&AddPath({0, 20, 0}, 90));
        HeliClass& figure = GiveFigure(heli, type);
        helis.UpdateHeliPosition(heli, 2, 0);
        EXPECT_NEAR(figure.pos().z, metres, 0.01f) << static_cast<int>(type);
        EXPECT_NEAR(figure.pos().y, 20, 1e-4f);
    }
}

TEST_F(Aircraft, OnlyTheThirdCityBanksInCurves) {
    for (const int city : {0, 1, 2, 3}) {
        // A fresh record per city, because the last heading and roll are carried from one update
        // to the next.
        HeliData heli;
        auto& path = mw::GameObject::Create("Curve").AddComponent<mw::BezierSplineComponent>();
        // Climbing and turning right.
        path.SetLocalSpline(
            mw::BezierSpline({{{0, 0, 0}, {0, 0, 0}, {0, 10, 40}}, {{40, 30, 40}, {0, 30, 40}, {40, 30, 40}}}));
        heli.spline = mw::Ref(&path);
        HeliClass& figure = GiveFigure(heli);
        // Forty steps lead well into the curve, and each roll builds on the heading that the
        // previous update stored.
        for (int frame = 0; frame < 40; ++frame) helis.UpdateHeliPosition(heli, 1, city);
        const mw::Vec3 angles = figure.gameObject().transform().eulerAngles();
        if (city != 3) {
            EXPECT_NEAR(angles.x, 0, 1e-3f) << city;
            EXPECT_NEAR(angles.z, 0, 1e-3f) << city;
            continue;
        }
        // Heading 0 points along z and grows towards x, so this right turn gives a positive value.
        EXPECT_GT(heli.lastyRotation, 0);
        EXPECT_NE(heli.lastzRotation, 0) << "a turn rolls the aircraft";
        // Scaled by 10000, a value of four decimal places is a whole number and equals its own
        // rounding.
        EXPECT_FLOAT_EQ(heli.lastzRotation * 10000, std::round(heli.lastzRotation * 10000)) << "to 4 places";
    }
}

// The previous heading is 0 when a flight starts: rolling by the difference would turn an aircraft heading east upside
// down as it takes off.
TEST_F(Aircraft, AStraightFlightInTheThirdCityStaysLevelFromTheStart) {
    HeliData heli;
    auto& path = mw::GameObject::Create("East").AddComponent<mw::BezierSplineComponent>();
    // The path runs along x, which is heading 90: the largest jump from the initial 0 that a
    // quarter turn can give.
    path.SetLocalSpline(
        mw::BezierSpline({{{0, 30, 0}, {0, 30, 0}, {30, 30, 0}}, {{90, 30, 0}, {60, 30, 0}, {90, 30, 0}}}));
    heli.spline = mw::Ref(&path);
    HeliClass& figure = GiveFigure(heli);
    figure.transform().SetPosition({0, 30, 0});
    for (int frame = 0; frame < 5; ++frame) {
        helis.UpdateHeliPosition(heli, 1, 3);
        EXPECT_NEAR(heli.lastyRotation, 90, 0.01f) << frame;
        EXPECT_NEAR(heli.lastzRotation, 0, 0.1f) << frame;
        // An up vector of (0, 1, 0) means neither roll nor pitch, whatever the heading.
        EXPECT_NEAR(figure.transform().up().y, 1, 1e-4f) << frame;
    }
}

TEST_F(Aircraft, ARiderStopsAndContinuesOnlyTheirOwnRide) {
    AddPath({0, 0, 0});
    helis.AddHeli({0, 0, 0});
    HeliData& heli = *helis.heliDataList[0];
    HeliClass& figure = GiveFigure(heli);
    const mw::Ref<HeliClass> ref(&figure);
    LogCapture log;

    // Outside a ride, the pause, the resume and the leave are each refused with one logged error.
    helis.PauseHeli(ref);
    helis.ResumeHeli(ref);
    EXPECT_FALSE(helis.LeaveInsideHeli());
    EXPECT_EQ(log.errors.size(), 3u) << "nothing to stop, continue or leave without a ride";

    EXPECT_TRUE(helis.EnterInsideHeli(ref));
    EXPECT_TRUE(helis.IsInHeli(&figure));
    // Entering twice is refused and logs the fourth error. The resume that follows, without a stop
    // before it, logs the fifth.
    EXPECT_FALSE(helis.EnterInsideHeli(ref));
    EXPECT_EQ(log.errors.back(), "EnterInsideHeli currentInsideHeli already set");
    helis.ResumeHeli(ref);
    EXPECT_EQ(log.errors.size(), 5u) << "not stopped";
    helis.PauseHeli(ref);
    EXPECT_TRUE(heli.userStopped);
    EXPECT_TRUE(helis.IsPaused());
    EXPECT_EQ(helis.GetCurrentHeliData().get(), &heli);

    // Far past the end, so the next tick would land the aircraft if its rider had not stopped it.
    heli.progress = 2;
    helis.SetTotalHelis(1);
    helis.OnTick();
    EXPECT_FALSE(heli.isParking) << "a stopped aircraft does not land";
    helis.ResumeHeli(ref);
    EXPECT_FALSE(heli.userStopped);
    int autoLeaves = 0;
    helis.StartListening(HeliProxy::EVENT_AUTO_LEAVE_HELI, [&](const EventData&) { ++autoLeaves; });
    // Progress is still 2, so this tick lands the aircraft as soon as the stop is lifted.
    helis.OnTick();
    EXPECT_EQ(autoLeaves, 1) << "the ridden aircraft lands: the ride ends";
    // The event only announces the end of the ride. The rider stays inside until this call, which
    // therefore still succeeds.
    EXPECT_TRUE(helis.LeaveInsideHeli());
    EXPECT_FALSE(helis.IsInHeli());
    EXPECT_FALSE(helis.IsPaused());
}

// A helipad purchase counts every aircraft of the list, so that the aircraft of a second pad takes part too.
TEST_F(Aircraft, EveryBoughtHelipadFlies) {
    std::vector<BuildingReferences*> owned;
    for (int uid = 1; uid <= 3; ++uid) {
        owned.push_back(&AddBuilding(uid, BuildingOperation::RESIDENTS, 3));
        // The pads lie 500 metres apart and a path starts at each one, so every pad has a path of
        // its own within reach.
        const mw::Vec3 pad{500.0f * static_cast<float>(uid), 30, 0};
        AddExtension("Helipad_0" + std::to_string(uid), {owned.back()}, pad);
        AddPath(pad);
    }
    District& district = AddDistrict("First", 1, 3, owned);
    LoadCity(owned);
    LoadDistricts({&district});
    auto& player = PlayerProxy::instance();
    // Ample money in both currencies, so that no purchase fails on its price.
    player.GetCityPlayerData()->softCurrency = 1e9f;
    player.playerData->hardCurrency = 1000;
    for (int uid = 1; uid <= 3; ++uid) BuyBuildingCmd().Run(uid, Currency::HARD, false);
    auto& buildings = BuildingProxy::instance();
    // Reads the data of an active building, so the building has to be bought before this is
    // called. The short name finds the pad whatever number follows it.
    const auto padOf = [&](int uid) {
        return buildings.GetActiveBuildingDataByUid(uid)->GetExtensionByShortName("Helipad_")->uid;
    };

    BuyExtensionCmd().Run(1, padOf(1));
    EXPECT_EQ(helis.totalHelisToSpawn, 1);
    BuyExtensionCmd().Run(2, padOf(2));
    EXPECT_EQ(helis.heliDataList.size(), 2u);
    EXPECT_EQ(helis.totalHelisToSpawn, 2) << "the first aircraft keeps flying and the second joins it";
    // This command buys the pad along with the building's other extensions and has to raise the
    // count in the same way.
    BuyAllExtensionsCmd().Run(3);
    EXPECT_EQ(helis.totalHelisToSpawn, 3);
}

}  // namespace
}  // namespace Vornhollow
