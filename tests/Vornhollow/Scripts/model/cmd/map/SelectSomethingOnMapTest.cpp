/*
 * Taps on small sets of scene objects and checks which one SelectSomethingOnMapCmd acts on: a
 * marker, a vehicle, an aircraft or the ground of a district. SetUp builds a home, a bench and two
 * districts and loads them into the proxies. Tap turns plain objects into the list of references
 * the command takes. The outcome is read from the bench, the marker list or the number of black
 * fades.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSomethingOnMapCmd.h"
#include "Vornhollow/Scripts/view/map/MarkerReference.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"

// Which of the hits of one tap becomes the action.
namespace Vornhollow {
namespace {

class SelectSomethingOnMap : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        home = &AddBuilding(1, BuildingOperation::RESIDENTS);
        bench = &AddStreetElement(5, MapElementType::BENCH);
        bench->prefab = mw::Ref<mw::GameObject>(&bench->gameObject());
        District& first = AddDistrict("First", 100, 1, {home}, {bench});
        // This district has no buildings of its own; it is the parent under which Ground hangs its
        // objects.
        next = &AddDistrict("Next", 200, 2, {});
        LoadCity({home});
        StreetProxy::instance().AddSE(bench);
        LoadDistricts({&first, next});
        BuildingProxy::instance().ActivateBuilding(1);
        MarkerProxy::instance().ReadData(0);
    }
    static void Tap(std::initializer_list<mw::GameObject*> hits) {
        std::vector<mw::Ref<mw::GameObject>> list;
        for (auto* hit : hits) list.emplace_back(hit);
        SelectSomethingOnMapCmd().Run(list);
    }
    /// The ground of a district area, as the city scenes give it.
    mw::GameObject& Ground(const std::string& name) { return mw::GameObject::Create(name, &next->gameObject()); }

    BuildingReferences* home = nullptr;
    StreetElement* bench = nullptr;
    District* next = nullptr;
};

TEST_F(SelectSomethingOnMap, TheGroundOfADistrictBringsBackItsMarkersButTheTerrainNever) {
    // Terrain and Lot are children of the same district and differ only in name, so the name alone
    // decides. The search must stop at the terrain instead of climbing to the district.
    Tap({&Ground("Terrain")});
    EXPECT_TRUE(MarkerProxy::instance().markers.empty()) << "the terrain is never a target, nor its parent";
    Tap({&Ground("Lot")});
    // 200 is the uid given to the district "Next", reached through the parent of the tapped lot.
    EXPECT_TRUE(MarkerProxy::instance().markers.contains(200));
}

TEST_F(SelectSomethingOnMap, AStreetElementMarkerBuysTheElementAtOnceAndWinsOverEverythingBehindIt) {
    // Enough cash that the price cannot be what holds the purchase back.
    PlayerProxy::instance().ChangeCurrency(1000000, Currency::SOFT);
    auto& marker = mw::GameObject::Create("background");
    auto& reference = marker.AddComponent<MarkerReference>();
    reference.type = MarkerType::STREET_ELEMENT;
    reference.uid = 5;
    // The tap hits this child, while the reference sits on its parent.
    auto& icon = mw::GameObject::Create("Icon", &marker);
    // The marker's icon comes last in the list and still wins, so the kind of hit decides and not
    // its place.
    Tap({&Ground("Lot"), &home->gameObject(), &icon});
    EXPECT_FALSE(bench->ElementIsActive()) << "found through the parent of the hit, and dropping in";
    // 30 frames of 1/30 s give the bench one second to finish dropping in; only then does it count
    // as active.
    for (int i = 0; i < 30; ++i) mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_TRUE(bench->ElementIsActive());
    EXPECT_TRUE(MarkerProxy::instance().markers.empty()) << "the district fallback did not run";
}

TEST_F(SelectSomethingOnMap, AVehicleOrAircraftIsRiddenOutsideTheTutorialOnly) {
    int fades = 0;
    // A ride shows itself by a black fade, so counting fades counts rides.
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_BLACK_FADE_IN_OUT, [&](const EventData&) { ++fades; });
    auto& car = mw::GameObject::Create("Taxi");
    car.AddComponent<CarClass>();
    auto& heli = mw::GameObject::Create("News");
    heli.AddComponent<HeliClass>();
    auto& quests = QuestProxy::instance();
    quests.ReadData(0, std::nullopt);
    // Setting the running quest by name is enough to put the game in the tutorial; clearing it
    // below ends that.
    quests.container->runningQuestName = QuestProxy::QUEST_NAME_TUTORIAL;
    Tap({&car});
    Tap({&heli});
    EXPECT_EQ(fades, 0) << "no ride during the tutorial";
    quests.container->runningQuestName.clear();
    Tap({&car});
    EXPECT_EQ(fades, 1);
    // The home is hit as well, but the aircraft is preferred and the count goes from 1 to 2.
    Tap({&heli, &home->gameObject()});
    EXPECT_EQ(fades, 2);
}

}  // namespace
}  // namespace Vornhollow
