/*
 * Checks that the map walks its entries in insertion order, and that lookup by key still agrees
 * with that order after erasing, copying and moving.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/OrderedMap.h"

namespace {

using Map = mw::OrderedMap<std::string, int>;

std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMap, WalksInInsertionOrderThroughChanges) {
    Map map;
    // The right side is evaluated before the key is inserted, so the values are 0, 1, 2 and 3 in
    // this order, and "mid" holds 2.
    for (const char* key : {"zeta", "alpha", "mid", "beta"}) map[key] = static_cast<int>(map.size());
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zeta", "alpha", "mid", "beta"}));

    map["alpha"] = 10;  // re-assigning keeps the place
    map.insert_or_assign("zeta", 11);
    EXPECT_FALSE(map.try_emplace("mid", 99).second);
    EXPECT_EQ(map.at("mid"), 2);
    EXPECT_EQ(map.erase("mid"), 1u);
    EXPECT_EQ(map.erase("mid"), 0u);
    map["mid"] = 5;  // back in at the end
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zeta", "alpha", "beta", "mid"}));
    EXPECT_EQ(map.at("alpha"), 10);
    EXPECT_TRUE(map.contains("beta"));
    EXPECT_EQ(map.find("gone"), map.end());
    EXPECT_THROW(map.at("gone"), std::out_of_range);
}

TEST(OrderedMap, CopiesAreIndependentAndKeepTheirIndex) {
    Map original{{"b", 1}, {"a", 2}};
    Map copy = original;
    copy["c"] = 3;
    // Removing the first entry shifts "a" to the front of the copy, and the lookup below must
    // still find it. The original keeps both entries and their order.
    copy.erase("b");
    original["b"] = 7;
    EXPECT_EQ(Keys(original), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(copy.find("a")->second, 2);
    Map moved = std::move(copy);
    EXPECT_EQ(moved.at("c"), 3);
    moved.erase(moved.find("a"));
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"c"}));
}

}  // namespace
