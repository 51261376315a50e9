/*
 * Checks the lookup between enum values and their described names in both directions.
 */
#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"

namespace {

// The values leave gaps, so 3 lies between them yet has no name and gives an empty text.
enum class BuildingOperation { HOTEL = 2, BENCH = 5 };
BOOST_DESCRIBE_ENUM(BuildingOperation, HOTEL, BENCH)

TEST(EnumNames, DeclaredNamesBothWays) {
    EXPECT_EQ(mw::EnumName(BuildingOperation::HOTEL), "HOTEL");
    EXPECT_EQ(mw::EnumName(static_cast<BuildingOperation>(3)), "");
    EXPECT_EQ(mw::EnumFromName<BuildingOperation>("BENCH"), BuildingOperation::BENCH);
    EXPECT_FALSE(mw::EnumFromName<BuildingOperation>("BEN"));
    EXPECT_FALSE(mw::EnumFromName<BuildingOperation>(""));
}

}  // namespace
