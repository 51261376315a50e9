/*
 * Drives the MarkerProxy singleton with buildings, street elements and districts placed in a test
 * city, and checks both what it stores and what it announces. The fixture loads slot 0 and then
 * records the payloads of three events, so one call can be judged from two sides: the recorded
 * events and the contents of proxy.markers. Markers of all three kinds share one map keyed by uid.
 * The order of calls inside a case matters, since each call is judged against the markers the
 * earlier ones left.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {
namespace {

using enum MarkerType;

class Markers : public CityTest {
protected:
    void SetUp() override {
        // The load comes before the listeners, so nothing the load itself might announce ends up
        // in the records.
        CityTest::SetUp();
        proxy.ReadData(0);
        proxy.StartListening(MarkerProxy::EVENT_ADD_MARKERS,
                             [this](const EventData& d) { added.push_back(d.DataList<MarkerData>()); });
        proxy.StartListening(MarkerProxy::EVENT_REMOVE_MARKER,
                             [this](const EventData& d) { removed.push_back(d.DataInt()); });
        proxy.StartListening(MarkerProxy::EVENT_REMOVE_ALL_MARKER, [this](const EventData&) { ++removedAll; });
    }

    BuildingReferences& Building(int uid, BuildingOperation operation, mw::Vec3 at) {
        BuildingReferences& building = AddBuilding(uid, operation);
        building.transform().SetPosition(at);
        return building;
    }
    // The y part of size is what the marker reports as its height, 1.5 for the bench below.
    StreetElement& Element(int uid, MapElementType type, mw::Vec3 at, float height) {
        StreetElement& element = AddStreetElement(uid, type);
        element.transform().SetPosition(at);
        element.size = {1, height, 1};
        return element;
    }
    District& DistrictAt(int uid, mw::Vec3 center) {
        District& district = AddDistrict("District_" + std::to_string(uid), uid, 2, {});
        // The marker is expected at the child object named Center, so the position goes there and
        // not on the district's own transform.
        mw::GameObject::Create("Center", &district.gameObject()).transform().SetPosition(center);
        return district;
    }
    std::vector<int> Uids() const {
        std::vector<int> uids;
        // Keeps the map's own iteration order unsorted, because the cases use it to see where a
        // replaced marker ends up.
        for (const auto& [uid, marker] : proxy.markers) uids.push_back(uid);
        return uids;
    }

    MarkerProxy& proxy = MarkerProxy::instance();
    // One inner list per event: a call that adds nothing must leave no entry at all, not an empty
    // one.
    std::vector<std::vector<MarkerData>> added;
    std::vector<int> removed;
    int removedAll = 0;
};

TEST_F(Markers, BuildingsAndElementsAreMarkedOnceAndEachCallAnnouncesOnlyWhatItAdded) {
    BuildingReferences& hotel = Building(3, BuildingOperation::HOTEL, {10, 0, 20});
    BuildingReferences& bank = Building(4, BuildingOperation::BANK, {-5, 1, 7});
    StreetElement& bench = Element(8, MapElementType::BENCH, {2, 0.5f, 3}, 1.5f);
    StreetElement& twin = Element(4, MapElementType::TREE, {0, 0, 0}, 6);

    proxy.AddMarkerForBuilding({&hotel});
    // The hotel is known and the null is skipped, so this call announces the bank alone. The next
    // one finds both known and stays silent; of the five calls, three raise an event.
    proxy.AddMarkerForBuilding({&hotel, nullptr, &bank});
    proxy.AddMarkerForBuilding({&bank, &hotel});
    // Uid 4 is the bank's marker already: one key space for every kind.
    proxy.AddMarkerForStreetElement({&twin, &bench});
    proxy.AddMarkerForStreetElement({&bench});

    // Buildings get a fixed height of 30, while the bench keeps its own. The subType tells kinds
    // apart within a type: 0 for HOTEL, 10 for BANK, 20 for BENCH.
    const MarkerData hotelMarker{.uid = 3, .type = BUILDING, .pos = {10, 0, 20}, .height = 30, .subType = 0};
    const MarkerData bankMarker{.uid = 4, .type = BUILDING, .pos = {-5, 1, 7}, .height = 30, .subType = 10};
    const MarkerData benchMarker{.uid = 8, .type = STREET_ELEMENT, .pos = {2, 0.5f, 3}, .height = 1.5f, .subType = 20};
    EXPECT_EQ(added, (std::vector<std::vector<MarkerData>>{{hotelMarker}, {bankMarker}, {benchMarker}}));
    EXPECT_EQ(Uids(), (std::vector<int>{3, 4, 8}));
    EXPECT_EQ(proxy.markers.at(4), bankMarker);
}

TEST_F(Markers, DistrictMarkersAreReplacedOnEveryCallWithoutARemoval) {
    District& open = DistrictAt(21, {100, 0, 50});
    District& closed = DistrictAt(22, {-30, 2, 80});
    BuildingReferences& sameUid = Building(21, BuildingOperation::STORE, {0, 0, 0});
    BuildingReferences& other = Building(5, BuildingOperation::STORE, {0, 0, 0});
    proxy.AddMarkerForBuilding({&sameUid, &other});
    // Drops the event of the two buildings, so that what follows holds district calls only.
    added.clear();

    // The flag beside each district becomes isLocked. District 21 takes over the key that a
    // building marker held, and no removal is announced for it.
    proxy.AddMarkerForDistricts({{&open, true}, {&closed, true}});
    proxy.AddMarkerForDistricts({{&closed, true}, {&open, false}});
    proxy.AddMarkerForDistricts({});

    const MarkerData openMarker{
        .isLocked = false, .uid = 21, .type = DISTRICT, .pos = {100, 0, 50}, .height = 13, .subType = 21};
    MarkerData lockedOpen = openMarker;
    lockedOpen.isLocked = true;
    const MarkerData closedMarker{
        .isLocked = true, .uid = 22, .type = DISTRICT, .pos = {-30, 2, 80}, .height = 13, .subType = 22};
    EXPECT_EQ(added, (std::vector<std::vector<MarkerData>>{{lockedOpen, closedMarker}, {closedMarker, openMarker}}));
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(proxy.markers.at(21), openMarker);
    // Replacing moves a marker to the end: 21, 5 becomes 5, 21, 22 after the first call and 5, 22,
    // 21 after the second, which lists 22 first.
    EXPECT_EQ(Uids(), (std::vector<int>{5, 22, 21}));
}

TEST_F(Markers, RemovalsAnnounceOnlyWhatWasThereAndEveryLoadStartsEmpty) {
    BuildingReferences& store = Building(1, BuildingOperation::STORE, {0, 0, 0});
    BuildingReferences& bar = Building(2, BuildingOperation::DRINKS, {0, 0, 0});
    proxy.AddMarkerForBuilding({&store, &bar});

    proxy.RemoveMarker(1);
    // Neither a repeated uid nor an unknown one raises the event, so removed holds a single 1.
    proxy.RemoveMarker(1);
    proxy.RemoveMarker(99);
    EXPECT_EQ(removed, std::vector<int>{1});
    EXPECT_EQ(Uids(), std::vector<int>{2});

    proxy.RemoveAllMarkers();
    // Unlike RemoveMarker, this announces itself even when the map is already empty, hence the
    // count of 2.
    proxy.RemoveAllMarkers();
    EXPECT_EQ(removedAll, 2);
    EXPECT_TRUE(proxy.markers.empty());

    // Something has to be in the map again, or the emptiness after ReadData and Reset would prove
    // nothing.
    proxy.AddMarkerForBuilding({&store});
    proxy.ReadData(1);
    EXPECT_TRUE(proxy.markers.empty());
    proxy.AddMarkerForBuilding({&store});
    proxy.Reset();
    EXPECT_TRUE(proxy.markers.empty());
    // Loading and resetting drop markers silently; the view rebuilds on its own start-up.
    EXPECT_EQ(removed, std::vector<int>{1});
    EXPECT_EQ(removedAll, 2);
    // Nothing to write, yet a save of every model reaches this one too.
    EXPECT_NO_THROW(proxy.SaveDataImmediately());
}

}  // namespace
}  // namespace Vornhollow
