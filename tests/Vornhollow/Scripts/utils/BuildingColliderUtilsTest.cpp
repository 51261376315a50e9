/*
 * Checks the helpers that find, measure and switch box colliders on map objects. Each test builds
 * a small scene of named boxes; names matter, because the helpers tell kinds of objects apart by
 * them. The group switches work on the list of scanned objects held by MapUtils, while the
 * district switch starts from the object carrying a DistrictMediator. Both the scene and that list
 * are global, so the fixture clears them between tests.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/utils/BuildingColliderUtils.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/PublicTransportationUtil.h"
#include "Vornhollow/Scripts/utils/common/CityReader0.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/map/DistrictMediator.h"
#include "engine/Engine.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

using Utils = BuildingColliderUtils;

class BuildingColliders : public testing::Test {
protected:
    void SetUp() override { mw::Engine::Reset(); }
    void TearDown() override {
        // The reader keeps raw pointers to scene objects, so it is dropped before the engine is
        // reset.
        MapUtils::Reset();
        mw::Engine::Reset();
    }

    /// An object with a box collider of `size`, centred `at`.
    static mw::GameObject& Boxed(const std::string& name, mw::Vec3 at = mw::Vec3(0), mw::Vec3 size = mw::Vec3(2),
                                 mw::GameObject* parent = nullptr) {
        mw::GameObject& object = mw::GameObject::Create(name, parent);
        object.transform().SetPosition(at);
        object.AddComponent<mw::BoxCollider>().size = size;
        return object;
    }
    /// Makes `objects` what the editor scan of the first city found.
    static void Scanned(std::vector<mw::GameObject*> objects) {
        MapUtils::cityReader = std::make_unique<CityReader0>();
        MapUtils::cityReader->allMapElementObjects = std::move(objects);
    }
    // Looks at the first box collider on the object itself and needs one to exist; children and
    // further colliders are not consulted.
    static bool Enabled(const mw::GameObject& object) { return object.GetComponent<mw::BoxCollider>()->enabled(); }
};

TEST_F(BuildingColliders, DeepCollidersReachInactiveChildrenAndOverlapsNeedAKind) {
    mw::GameObject& home = Boxed("Building_1");
    mw::GameObject& roof = Boxed("Roof", {0, 5, 0}, mw::Vec3(2), &home);
    // Being inactive hides the roof from GetColliders but not from GetDeepColliders.
    roof.SetActive(false);
    EXPECT_EQ(Utils::GetColliders(home).size(), 1u);
    EXPECT_EQ(Utils::GetDeepColliders(home).size(), 2u);

    mw::GameObject& probe = Boxed("Probe", {1, 0, 0});
    mw::GameObject& bench = Boxed("Bench_1", {1.5f, 0, 0});
    mw::GameObject& rock = Boxed("NoKindAtAll", {0.5f, 0, 0});
    mw::GameObject& far = Boxed("Bench_2", {40, 0, 0});
    const auto& source = *probe.GetComponent<mw::BoxCollider>();
    // The probe spans x from 0 to 2, so the bench (0.5 to 2.5) and the home (-1 to 1) overlap it.
    // The rock overlaps too, but its name matches no kind, and the far bench is out of reach. The
    // bench is passed twice and returned once, in the order of the input.
    EXPECT_EQ(Utils::GetCollidingObjects({&far, &bench, &rock, &home, &bench}, source),
              (std::vector<mw::GameObject*>{&bench, &home}));
    EXPECT_TRUE(
        Utils::HasCollision(std::vector<mw::GameObject*>{&far, &home}, roof.GetComponent<mw::BoxCollider>()->bounds()));
    EXPECT_FALSE(Utils::HasCollision(Utils::GetColliders(far), source.bounds()));
}

TEST_F(BuildingColliders, ABuildingIsMeasuredByItsFirstColliderWithAVolume) {
    // A height of 0 means no volume, so the search goes on to the child and finds Body with 10 x
    // 20 x 30.
    mw::GameObject& home = Boxed("Home", mw::Vec3(0), {4, 0, 4});
    Boxed("Body", mw::Vec3(0), {10, 20, 30}, &home);
    mw::GameObject& flat = Boxed("Flat", mw::Vec3(0), {4, 0, 4}, &home);
    mw::GameObject& bare = mw::GameObject::Create("Bare");

    LogCapture log;
    EXPECT_EQ(Utils::GetBuildingSize(home), mw::Vec3(10, 20, 30));
    EXPECT_EQ(Utils::GetBuildingSize(flat), mw::Vec3(0));
    EXPECT_EQ(Utils::GetBuildingSize(bare), mw::Vec3(0));
    // An object with colliders but no volume is reported, while Bare, which has no collider, gets
    // size 0 without an error.
    EXPECT_EQ(log.errors, std::vector<std::string>{"invalid building volume found for Flat, parent Home"});
}

TEST_F(BuildingColliders, TheClosestBuildingsLieWithinTheBandAndAreNoParking) {
    std::vector<mw::GameObject*> all;
    // Both limits are exclusive: 25 and 350 are out, 25.5 and 349 are in. ParkingHouse lies well
    // inside at 100 and is dropped for its name.
    for (const auto& [name, x] : std::vector<std::pair<std::string, float>>{
             {"A", 25}, {"B", 25.5f}, {"C", 349}, {"D", 350}, {"ParkingHouse", 100}, {"E", 3}})
        all.push_back(&Boxed(name, {x, 0, 0}));
    auto found = Utils::GetClosestBuildings(mw::Vec3(0), all);
    // Sorting by name keeps the checks independent of the order in which the buildings are
    // returned.
    std::ranges::sort(found, {}, &mw::GameObject::name);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name(), "B");
    EXPECT_EQ(found[1]->name(), "C");
}

TEST_F(BuildingColliders, GroupSwitchesCountWhatTheyChanged) {
    mw::GameObject& home = Boxed("Building_1");
    mw::GameObject& station = Boxed("StreetNorm_Road_1S_4");
    // The second collider shows that the station is counted once, not once per collider.
    station.AddComponent<mw::BoxCollider>();
    // The solar structure has no collider of its own, so the switches have to reach its children.
    mw::GameObject& solar = mw::GameObject::Create("ElectricalSolarpanels_1");
    Boxed("Panel", mw::Vec3(0), mw::Vec3(2), &solar);
    Boxed("Walkable_Path", mw::Vec3(0), mw::Vec3(2), &solar);
    mw::GameObject& truck = Boxed(std::string(ElementNameUtil::HAT_OFFER_TRUCK));
    Scanned({&home, &station, &solar, &truck});

    LogCapture log(true);
    Utils::EnablePublicTransportationColliders(false);
    // Repeating a switch reports 0, because objects already in the wanted state are not counted.
    Utils::EnablePublicTransportationColliders(false);
    Utils::EnableWalkableCollideres(false);
    Utils::EnableResourceStructureColliders(false);
    Utils::EnableOfferColliders(false);
    // The groups are off by now, and the total of 0 shows that the building, still enabled, was
    // passed over.
    Utils::EnableAllCollidersButBuildings(false);
    Utils::EnableAllCollidersButBuildings(true);
    EXPECT_EQ(
        log.Starting("Enable"),
        (std::vector<std::string>{
            "EnablePublicTransportationColliders(False) totalAffected 1",
            "EnablePublicTransportationColliders(False) totalAffected 0",
            "EnableWalkableCollideres(False) totalAffected 1",
            "EnableResourceStructureColliders(False) totalAffected 1", "EnableOfferColliders(False) totalAffected 1",
            "EnableAllCollidersButBuildings False", "EnableAllCollidersButBuildings(False) totalAffected 0",
            "EnableAllCollidersButBuildings True", "EnableAllCollidersButBuildings(True) totalAffected 3"}));
    EXPECT_TRUE(Enabled(home));
    EXPECT_TRUE(Enabled(truck));

    Utils::EnableColliders(false, MapElementType::BUILDING);
    EXPECT_FALSE(Enabled(home));
    EXPECT_TRUE(Enabled(station));
}

TEST_F(BuildingColliders, TheDistrictSwitchTakesEveryColliderUnderTheDistrictView) {
    mw::GameObject& view = mw::GameObject::Create("DistrictMediator");
    view.AddComponent<DistrictMediator>();
    mw::GameObject& overlay = Boxed("Overlay", mw::Vec3(0), mw::Vec3(2), &view);
    // The inactive child is counted as well, which makes the total 2.
    Boxed("Hidden", mw::Vec3(0), mw::Vec3(2), &overlay).SetActive(false);
    mw::GameObject& outside = Boxed("Outside");

    LogCapture log(true);
    Utils::EnableDistrictColliders(false);
    EXPECT_EQ(log.Starting("EnableDistrictColliders"),
              std::vector<std::string>{"EnableDistrictColliders(False) totalAffected 2"});
    EXPECT_FALSE(Enabled(overlay));
    EXPECT_TRUE(Enabled(outside));
}

TEST_F(BuildingColliders, TransitRoadsAreKnownByPartsOfTheirNames) {
    // The match is on part of the name, so a suffix such as " (2)" or a prefix such as "Old_" does
    // not matter, but a plain "Road_2S" is not enough.
    EXPECT_TRUE(PublicTransportationUtil::IsPublicTransportationRoad("StreetBig_Road_3S (2)"));
    EXPECT_TRUE(PublicTransportationUtil::IsPublicTransportationRoad("Old_Train_Station_2A"));
    EXPECT_FALSE(PublicTransportationUtil::IsPublicTransportationRoad("Road_2S"));
}

}  // namespace
}  // namespace Vornhollow
