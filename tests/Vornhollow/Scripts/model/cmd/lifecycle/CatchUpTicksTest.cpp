/*
 * Checks that the catch-up after an absence lets a minion do its work and then works out the mood
 * again. The fixture sets up a city with one bought home and two unbought trees, the helper
 * backdates the absence, and CatchUpTicksCmd replays it.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CatchUpTicksCmd.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"

namespace Vornhollow {
namespace {

using enum MapElementType;

// A home and two trees, and a gardener minion that worked while the city was away.
class CatchUpTicksTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        home = &AddBuilding(1, BuildingOperation::RESIDENTS, 2);
        first = &AddStreetElement(1, TREE, 2);
        second = &AddStreetElement(2, TREE, 2);
        District& district = AddDistrict("First", 1, 2, {home}, {first, second});
        District& next = AddDistrict("Next", 2, 3, {});
        LoadCity({home});
        for (StreetElement* element : {first, second}) StreetProxy::instance().AddSE(element);
        LoadDistricts({&district, &next});
        BuyBuildingCmd().Run(1, Currency::HARD, false);
    }
    // The absence ends at kNow, together with the booster: one minute puts the background stamp at
    // kNow - 60. A failed assertion leaves just this helper, not the calling test.
    void GardenerWorkedFor(int minutes) {
        BoosterData* gardener = player.AddKarmaBoosters(PlayerReward::KARMA_MINION_GARDENER, 1);
        ASSERT_NE(gardener, nullptr);
        gardener->completeTimestamp = kNow;
        player.GetCityPlayerData()->timestampCityGoesIntoBackground = kNow - minutes * 60;
    }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingReferences* home = nullptr;
    StreetElement* first = nullptr;
    StreetElement* second = nullptr;
};

TEST_F(CatchUpTicksTest, WhatMinionsBuildWhileAwayLiftsTheMood) {
    GardenerWorkedFor(1);
    // A value no update gives, so a level of 0 or more proves the recalculation.
    player.currentSatisfactionLevel = -1;
    CatchUpTicksCmd().Run(60);
    EXPECT_TRUE(first->ElementIsActive());
    // One minute is enough for one tree, not for both.
    EXPECT_FALSE(second->ElementIsActive());
    EXPECT_GE(player.currentSatisfactionLevel, 0);  // the mood was worked out again
}

}  // namespace
}  // namespace Vornhollow
