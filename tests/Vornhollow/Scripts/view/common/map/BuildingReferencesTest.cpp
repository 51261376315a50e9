/*
 * Covers the rules of a building object: its volume, whether it counts as bought, its cached
 * operation, its scaffolding and its window lights. Buildings come from the city fixture, except
 * for one bare object that lacks the usual parts. Most results are read right after the call; the
 * lights need frames, as they blink through a sequence.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

class BuildingObject : public CityTest {};

TEST_F(BuildingObject, VolumeHasAFloorAndWholeThousands) {
    // 10 * 20 * 30 is 6000 and is lifted to the floor of 10000. 21 * 30 * 25 is 15750 and is cut
    // down to 15000, not rounded up.
    EXPECT_EQ(BuildingReferences::VolumeOf({10, 20, 30}), 10000);
    EXPECT_EQ(BuildingReferences::VolumeOf({20, 30, 25}), 15000);
    EXPECT_EQ(BuildingReferences::VolumeOf({21, 30, 25}), 15000);
}

TEST_F(BuildingObject, BoughtStaysBoughtWhileAnAnimationHidesIt) {
    BuildingReferences& building = AddBuilding(1, STORE);
    EXPECT_FALSE(building.BuildingIsActive());
    building.SetBuildingActive();
    // Bought is remembered apart from the object's active flag, so hiding it for an animation
    // doesn't put it up for sale again.
    building.gameObject().SetActive(false);
    EXPECT_TRUE(building.BuildingIsActive());
    building.DisableBuildingAndExtensions();
    EXPECT_TRUE(building.BuildingIsActive());
}

TEST_F(BuildingObject, TheOperationIsCachedOnceKnown) {
    BuildingReferences& building = AddBuilding(1, UNKNOWN);
    building.GetComponent<BuildingClass>()->operation = UNKNOWN;
    // UNKNOWN isn't kept, so the next call looks again and finds HOTEL. From then on that answer
    // stays, even when the class changes to BANK.
    EXPECT_EQ(building.GetBuildingOperation(), UNKNOWN);
    building.GetComponent<BuildingClass>()->operation = HOTEL;
    EXPECT_EQ(building.GetBuildingOperation(), HOTEL);
    building.GetComponent<BuildingClass>()->operation = BANK;
    EXPECT_EQ(building.GetBuildingOperation(), HOTEL);

    mw::GameObject& bare = mw::GameObject::Create("Bare");
    auto& orphan = bare.AddComponent<BuildingReferences>();
    LogCapture log;
    EXPECT_EQ(orphan.GetBuildingOperation(), UNKNOWN);
    orphan.RemoveScaffolding();
    // Missing parts are logged and don't stop the call. Comparing the whole list also proves that
    // nothing else was logged.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"BuildingReferences building without BuildingClass Bare",
                                                    "BuildingReferences no scaffolding set for buildig Bare"}));
}

TEST_F(BuildingObject, ScaffoldingPartsComeHighestFirst) {
    BuildingReferences& building = AddBuilding(1, STORE);
    // Made in neither rising nor falling order, so the result can't come out right by creation
    // order.
    for (const float y : {1.0f, 5.0f, 3.0f}) {
        mw::GameObject& part =
            mw::GameObject::Create("Part" + std::to_string(static_cast<int>(y)), &*building.scaffolding);
        part.transform().SetPosition({0, y, 0});
    }
    std::vector<std::string> names;
    for (const mw::GameObject* part : building.GetScaffoldingSubObjects()) names.push_back(part->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Part5", "Part3", "Part1"}));
}

TEST_F(BuildingObject, WindowLightsNeedFloorsAndBlinkOutSevenTimes) {
    // Both buildings get a child with the same name and differ in the last argument, 4 against 8;
    // the lower one has no lights despite the child.
    BuildingReferences& low = AddBuilding(1, STORE, 1, 1, 4);
    mw::GameObject::Create("Window_Lights_1", &low.gameObject());
    EXPECT_FALSE(low.HasLights());

    BuildingReferences& tall = AddBuilding(2, STORE, 1, 1, 8);
    mw::GameObject& lights = mw::GameObject::Create("Window_Lights_1", &tall.gameObject());
    EXPECT_TRUE(tall.HasLights());
    tall.DisableLights(true);
    int toggles = 0;
    bool was = lights.activeSelf();
    // Ninety frames are three seconds. Toggles are counted by comparing the flag with that of the
    // previous frame. Seven is odd, so lights that began on end off.
    for (int frame = 0; frame < 90; ++frame) {
        mw::Engine::Frame(1.0 / 30, kNow, 0, 0);
        TSequence::Update();
        if (lights.activeSelf() != was) ++toggles;
        was = lights.activeSelf();
    }
    EXPECT_EQ(toggles, 7);
    EXPECT_FALSE(lights.activeSelf());
}

}  // namespace
}  // namespace Vornhollow
