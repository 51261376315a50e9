/*
 * Checks how TickCmd reacts when utilities run short: each resources tick pauses a single
 * building, and electricity is dealt with before water. SetUp gives each of two homes one utility
 * to use, so the paused building tells which shortage was handled. Both homes are then bought with
 * hard currency, the water user first, which rules out purchase order as the reason for the
 * result.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;
using enum ResourceType;

// Two finished homes and no supply structures: every utility they use is short.
class ShortageTickTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        auto& drinker = AddBuilding(1, RESIDENTS, 3);
        drinker.resourceFlags = ResourceTypeUtil::GetBuildingResourceFlag(0, WATER);
        auto& reader = AddBuilding(2, RESIDENTS, 3);
        reader.resourceFlags = ResourceTypeUtil::GetBuildingResourceFlag(0, ELECTRICITY);
        District& district = AddDistrict("First", 1, 3, {&drinker, &reader});
        LoadCity({&drinker, &reader});
        LoadDistricts({&district});
        // The balance has to be there before the two purchases below, which are paid from it.
        player.playerData->hardCurrency = 1000;
        BuyBuildingCmd().Run(1, Currency::HARD, false);
        BuyBuildingCmd().Run(2, Currency::HARD, false);
    }
    bool Paused(int uid) { return buildings.GetActiveBuildingDataByUid(uid)->paused; }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingProxy& buildings = BuildingProxy::instance();
};

TEST_F(ShortageTickTest, OneBuildingATickIsPausedForTheFirstShortUtility) {
    // Both utilities must really be in use, or the pauses below would prove nothing.
    ASSERT_GT(ResourceProxy::instance().GetUsing(ELECTRICITY), 0);
    ASSERT_GT(ResourceProxy::instance().GetUsing(WATER), 0);
    TickCmd tick;
    tick.ResourcesTick();  // electricity comes before water, though its user was bought second
    EXPECT_FALSE(Paused(1));
    EXPECT_TRUE(Paused(2));
    EXPECT_TRUE(buildings.GetActiveBuildingDataByUid(2)->autoPaused);
    tick.ResourcesTick();
    EXPECT_TRUE(Paused(1));
    // The only water user is already paused, so the search finds no candidate and reports -1.
    EXPECT_EQ(tick.GetBuildingToPause(WATER), -1);  // nothing left running to pause
}

}  // namespace
}  // namespace Vornhollow
