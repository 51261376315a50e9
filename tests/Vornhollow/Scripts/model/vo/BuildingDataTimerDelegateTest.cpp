/*
 * Checks that BuildingDataTimerDelegate reports the seconds left on a shared building record,
 * following later changes to that record.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/BuildingDataTimerDelegate.h"

namespace Vornhollow {
namespace {

TEST(BuildingDataTimerDelegateTest, FollowsTheRecordDownToCompletion) {
    auto record = std::make_shared<BuildingData>();
    record->tickLeftToBuild = 30;
    BuildingDataTimerDelegate countdown(record);
    EXPECT_EQ(countdown.GetSeconds(), 30);

    record->tickLeftToBuild = 12;
    EXPECT_EQ(countdown.GetSeconds(), 12) << "read at every call, not kept from the start";
    record->tickLeftToBuild = 0;
    EXPECT_EQ(countdown.GetSeconds(), 0);
    EXPECT_TRUE(record->IsBuilt());
}

TEST(BuildingDataTimerDelegateTest, RefusesAnEmptyRecord) {
    // The check sits in the constructor, so a delegate without a record never comes into being and
    // GetSeconds needs no null case.
    EXPECT_THROW(BuildingDataTimerDelegate(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Vornhollow
