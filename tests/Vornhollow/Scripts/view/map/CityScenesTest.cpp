/*
 * Loads the built city scenes from their XML files and checks that they are consistent and can be
 * played with the game's balancing. A test resets the engine, makes an empty scene active, builds
 * the file and gathers the components it needs by walking down from the returned roots. The checks
 * then compare these lists with each other or feed them to the balance classes, which hold the
 * prices and the utility numbers. Three of the tests run once per city number, while the one on
 * starting money is tied to City_0.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceBuildingPrice.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/balancing/BalanceResources.h"
#include "Vornhollow/Scripts/model/balancing/BalanceStreetElements.h"
#include "Vornhollow/Scripts/view/common/PrefabCam.h"
#include "Vornhollow/Scripts/view/common/map/BuildingClass.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "Vornhollow/Scripts/view/map/DistrictMediator.h"
#include "engine/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/files/SceneFileError.h"
#include "engine/ui/RawImage.h"

// The four city scenes that the build makes from the plans, loaded as the game loads them.
namespace Vornhollow {
namespace {

class CityScenesTest : public testing::TestWithParam<int> {
protected:
    // The reset engine and the emptied scene cache keep one city's objects and files from reaching
    // the next test. The content root has to be set before a scene is built, because the tests
    // pass relative paths.
    void SetUp() override {
        mw::Engine::Reset();
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
    }
    void TearDown() override { mw::Engine::Reset(); }
};

// Walks the tree depth first, the object itself before its children, and appends to the list
// without clearing it, so one list can gather from several roots. It takes one component of the
// type per object, and it does not look at whether an object is active.
template <typename T>
void Collect(const mw::GameObject& object, std::vector<T*>& out) {
    if (auto* c = object.GetComponent<T>()) out.push_back(c);
    for (const auto& child : object.children()) Collect(*child, out);
}

TEST_P(CityScenesTest, LoadsWithEveryDistrictHoldingItsOwn) {
    const std::string name = "City_" + std::to_string(GetParam());
    mw::SceneManager::SetActive(mw::SceneManager::CreateEmpty(name));
    std::vector<mw::GameObject*> roots;
    // A scene file error becomes a failure with the loader's own message. FAIL also leaves the
    // test, so nothing below runs on a scene that was not built.
    try {
        roots = mw::SceneFiles::Build("scenes/" + name + ".xml");
    } catch (const mw::SceneFileError& e) {
        FAIL() << e.what();
    }
    std::vector<BuildingReferences*> buildings;
    std::vector<StreetElement*> elements;
    std::vector<District*> districts;
    std::vector<DistrictMediator*> views;
    std::set<std::string> rootNames;
    for (auto* root : roots) {
        rootNames.insert(root->name());
        Collect(*root, buildings);
        Collect(*root, elements);
        Collect(*root, districts);
        Collect(*root, views);
    }
    EXPECT_TRUE(rootNames.contains("DistrictMediator") && rootNames.contains("StatueMediator") &&
                rootNames.contains("FireworksMediator") && rootNames.contains("CityLight"));
    // This one is an assertion because the next lines read views[0], which does not exist in an
    // empty list.
    ASSERT_EQ(views.size(), 1u);
    // The mediator's lists are compared by size with what the tree really holds, so an object
    // added to the scene but left out of the list shows up here.
    EXPECT_EQ(views[0]->AllBuildings.size(), buildings.size());
    EXPECT_EQ(views[0]->AllStreetElements.size(), elements.size());
    EXPECT_GE(districts.size(), 11u);
    EXPECT_GE(buildings.size(), 110u);

    // Districts, buildings and street elements share one set, so their uids must differ across the
    // three kinds and not just within one. A repeated uid makes insert return false in its second
    // value.
    std::set<int> uids;
    // Counts how many district entries name an object. An object listed by two districts ends at
    // 2, and one listed by none reads as 0 through the map's default value, so the later
    // comparison with 1 catches both.
    std::map<const mw::GameObject*, int> owners;
    for (const District* d : districts) {
        EXPECT_TRUE(uids.insert(d->uid).second) << d->uid;
        for (const auto& b : d->buildings) {
            ++owners[b.Get()];
            const auto* refs = b->GetComponent<BuildingReferences>();
            ASSERT_NE(refs, nullptr);
            // Building and district both store the uid and the level, and the two copies must
            // agree. The price test further down takes the level from the building but picks
            // buildings by the level of the district.
            EXPECT_EQ(refs->districtUid, d->uid);
            EXPECT_EQ(refs->districtLevel, d->districtLevel);
        }
        for (const auto& e : d->streetElements) {
            ++owners[e.Get()];
            const auto* se = e->GetComponent<StreetElement>();
            ASSERT_NE(se, nullptr);
            EXPECT_EQ(se->districtUid, d->uid);
        }
    }
    for (const auto* b : buildings) {
        EXPECT_TRUE(uids.insert(b->uid).second) << b->uid;
        EXPECT_EQ(owners[&b->gameObject()], 1) << b->uid;
        EXPECT_NE(b->gameObject().GetComponent<BuildingClass>(), nullptr) << b->uid;
        // The scaffolding reference is asserted first because the next line goes through it to
        // count its children.
        ASSERT_TRUE(b->scaffolding) << b->uid;
        EXPECT_GE(b->scaffolding->childCount(), 2u);
        EXPECT_LE(b->extensions.size(), 4u);
    }
    for (const auto* e : elements) {
        EXPECT_TRUE(uids.insert(e->elementUID).second) << e->elementUID;
        EXPECT_EQ(owners[&e->gameObject()], 1) << e->elementUID;
    }
}

// The tutorial pays for itself: the money a new player starts with buys the first district, its benches and one
// building of the second.
TEST_F(CityScenesTest, TheStartingMoneyCoversTheFirstDistrictAndOneBuildingMore) {
    mw::SceneManager::SetActive(mw::SceneManager::CreateEmpty("City_0"));
    const auto roots = mw::SceneFiles::Build("scenes/City_0.xml");
    std::vector<District*> districts;
    for (auto* root : roots) Collect(*root, districts);
    const BalanceBuildingPrice prices;
    // Prices a building from its own operation, volume, floors and district level, in soft
    // currency.
    const auto price = [&](BuildingReferences& b) {
        return prices.GetPriceForBuilding(b.GetBuildingOperation(), b.volume(), b.GetBuildingFloors(), b.districtLevel,
                                          1, Currency::SOFT);
    };
    // The huge start value means that no next building has been found. If no district of level 2
    // held a building it would stay, and the last check would fail instead of passing without a
    // purchase.
    float total = 0, cheapestNext = 1e30f;
    for (const District* d : districts) {
        for (const auto& object : d->buildings) {
            auto& b = *object->GetComponent<BuildingReferences>();
            if (d->districtLevel == 1) total += price(b);
            if (d->districtLevel == 2) cheapestNext = std::min(cheapestNext, price(b));
        }
        // Street elements count towards the total in level 1 districts alone, and there just the
        // benches do. Other kinds are left out of the sum.
        if (d->districtLevel != 1) continue;
        for (const auto& object : d->streetElements)
            if (object->GetComponent<StreetElement>()->type == MapElementType::BENCH)
                total += BalanceStreetElements().GetCostsToActivate(MapElementType::BENCH, 1, 1);
    }
    // Without this check a scene with no level 1 district would meet the limit with a total of 0.
    EXPECT_GT(total, 0);
    EXPECT_LE(total + cheapestNext, 400000) << "first district " << total << ", next building " << cheapestNext;
}

// Every structure at its highest level makes at least what every building uses at its highest apartments level.
// The purchase preview frames a copy by its model: a tall home keeps its roof in the picture, and a lot higher than
// its house does not leave the house a speck.
TEST_P(CityScenesTest, EveryHomesPreviewStandsAsHighAsTheFrameAllows) {
    const std::string name = "City_" + std::to_string(GetParam());
    mw::SceneManager::SetActive(mw::SceneManager::CreateEmpty(name));
    const auto roots = mw::SceneFiles::Build("scenes/" + name + ".xml");
    std::vector<BuildingReferences*> buildings;
    for (auto* root : roots) Collect(*root, buildings);
    auto& stage = mw::GameObject::Create("PreviewStage");
    // The stage lies far below the city. The heights are measured from the copy's own position, so
    // the offset of -500 cancels out.
    stage.transform().SetPosition({0, -500, 0});
    auto& cam = mw::GameObject::Create("PreviewCam", &stage).AddComponent<PrefabCam>();
    cam.container = mw::Ref<mw::GameObject>(&stage);
    mw::RawImage& image = mw::GameObject::Create("Image").AddComponent<mw::RawImage>();
    int homes = 0;
    for (BuildingReferences* building : buildings) {
        if (building->GetBuildingOperation() != BuildingOperation::RESIDENTS || !building->prefab) continue;
        ++homes;
        // After this call currentObj holds the copy of this building, which is why it is read
        // again for each home. StopRender follows once, after the last one.
        cam.StartRenderInto(image, *building);
        mw::GameObject& copy = *cam.currentObj;
        float top = -1e9f;
        for (auto* renderer : copy.GetComponentsInChildren<mw::MeshRenderer>(true))
            if (renderer->sharedMesh()) top = std::max(top, renderer->bounds().max.y);
        // The bounds are in world space, so this height already includes the scale the camera gave
        // the copy.
        const float height = top - copy.transform().position().y;
        EXPECT_LE(height, PrefabCam::kFramedHeight + 0.01f) << building->gameObject().name() << " is cut off";
        // A scale below 1 means the copy was shrunk to fit, and then it has to fill the frame: a
        // copy at 0.5 must still stand kFramedHeight high, give or take 0.01. A copy left at full
        // size may be lower than the frame.
        if (copy.transform().localScale().y < 0.999f) {
            EXPECT_NEAR(height, PrefabCam::kFramedHeight, 0.01f) << building->gameObject().name() << " shrank too far";
        }
    }
    // Makes sure that the loop measured something, since a city without homes would pass all the
    // checks inside it.
    EXPECT_GT(homes, 0);
    cam.StopRender();
}

TEST_P(CityScenesTest, FullyUpgradedStructuresCoverTheFullyBuiltCity) {
    const std::string name = "City_" + std::to_string(GetParam());
    mw::SceneManager::SetActive(mw::SceneManager::CreateEmpty(name));
    const auto roots = mw::SceneFiles::Build("scenes/" + name + ".xml");
    std::vector<BuildingReferences*> buildings;
    std::vector<StreetElement*> elements;
    for (auto* root : roots) {
        Collect(*root, buildings);
        Collect(*root, elements);
    }
    float use[3] = {0, 0, 0}, made[3] = {0, 0, 0};  // electricity, water, garbage
    const BalanceResources resources;
    for (BuildingReferences* b : buildings) {
        // The district level, volume and flags come from the scene, and only the apartments level
        // is raised to the maximum, so the sums stand for the city at its most demanding.
        const BuildingResources r =
            resources.GetUsingResources(b->uid, b->districtLevel, b->volume(), b->resourceFlags, b->positionInDistrict,
                                        b->buildingName(), BalanceGlobals::MAX_LEVEL);
        use[0] += r.electricity;
        use[1] += r.water;
        use[2] += r.garbage;
    }
    for (const StreetElement* e : elements) {
        // Gives the index into the two arrays, in the order electricity, water, garbage. Elements
        // of another type, such as benches, get -1 and are skipped.
        const int slot = e->type == MapElementType::RESOURCE_ELECTRICITY ? 0
                         : e->type == MapElementType::RESOURCE_WATER     ? 1
                         : e->type == MapElementType::RESOURCE_GARBAGE   ? 2
                                                                         : -1;
        if (slot < 0) continue;
        // The multiplier is looked up by the object's name, so renaming a resource structure in
        // the scene can change what this sum counts for it.
        made[slot] += ResourceProxy::CalculateProducingResources(
            BalanceGlobals::MAX_LEVEL,
            BalanceMults::GetResourceStructureProductionMultByFullName(e->gameObject().name()));
    }
    // The utilities are compared one by one, so a surplus of water cannot hide a lack of
    // electricity.
    for (int i = 0; i < 3; ++i) EXPECT_GE(made[i], use[i]) << name << " utility " << i;
}

// The values 0 to 3 are the numbers at the end of the scene names. With three parameterised tests
// this gives twelve runs, and the starting money test is not multiplied.
INSTANTIATE_TEST_SUITE_P(EveryCity, CityScenesTest, testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace Vornhollow
