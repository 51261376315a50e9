/*
 * Tests how districts become available, open and are saved, using a small city of four districts
 * on three levels. Build creates the buildings and districts, loads the city and then the
 * districts, with an optional saved file; tests afterwards read the records through Data.
 * Unlocking the last district of a level makes the next level available, and most tests look at a
 * consequence of that rule. City 1 is the usual choice, because city 0 asks for more buildings at
 * the first step.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "engine/core/Records.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

/// D1 (level 1, 7 buildings), D2 and D3 (level 2, one group of 3 buildings each), D4 (level 3, 2 buildings).
class Districts : public CityTest {
protected:
    void Build(int city = 0, const std::optional<std::string>& file = std::nullopt) {
        std::vector<BuildingReferences*> all;
        // Creates `count` buildings with consecutive uids from `first`, and also gathers them in
        // `all`, which LoadCity needs as one list.
        const auto some = [&](int first, int count) {
            std::vector<BuildingReferences*> list;
            for (int uid = first; uid < first + count; ++uid) list.push_back(&AddBuilding(uid, RESIDENTS));
            all.insert(all.end(), list.begin(), list.end());
            return list;
        };
        d1 = &AddDistrict("District_A", 11, 1, some(1, 7));
        d4 = &AddDistrict("District_D", 14, 3, some(20, 2));
        d2 = &AddDistrict("District_BC", 12, 2, some(10, 3));
        d3 = &AddDistrict("District_BC", 13, 2, some(13, 3));
        LoadCity(all);
        // Handed over out of level order (1, 3, 2, 2), so that the sorted results in the tests
        // come from the proxy and not from the input.
        LoadDistricts({d1, d4, d2, d3}, city, file);
    }
    // The uid needs a record, since the pointer is followed unchecked.
    const DistrictData& Data(int uid) { return *proxy.GetData(uid); }

    DistrictProxy& proxy = DistrictProxy::instance();
    District* d1 = nullptr;
    District* d2 = nullptr;
    District* d3 = nullptr;
    District* d4 = nullptr;
};

TEST_F(Districts, AFirstLoadOpensTheFirstAndMakesTheNextGroupAvailable) {
    Build(1);
    EXPECT_TRUE(Data(11).IsOpen());
    // The two districts of a level become available together but ask for different counts: 5 for
    // district 12 and 8 for 13.
    EXPECT_EQ(Data(12).maxBuildingsToUnlock, 5);
    // Available and locked are separate flags: the district can be opened but has not been yet.
    EXPECT_TRUE(Data(12).isAvailable && Data(12).isLocked);
    EXPECT_EQ(Data(13).maxBuildingsToUnlock, 8);
    EXPECT_FALSE(Data(14).isAvailable);
    EXPECT_EQ(proxy.DistrictLevel(), 1);
    // The scene object of a district is shown while the district is locked and hidden once it is
    // open.
    EXPECT_FALSE(d1->gameObject().activeSelf());
    EXPECT_TRUE(d4->gameObject().activeSelf());
    EXPECT_EQ(proxy.GetAvailableLockedDistricts(), (std::vector<District*>{d2, d3}));
    EXPECT_EQ(proxy.GetUnlockedDistrictsUids(), std::vector<int>{11});
    // Records follow the sorted list on a first load.
    std::vector<int> order;
    for (const DistrictData& data : proxy.GetDistrictDataList()) order.push_back(data.uid);
    EXPECT_EQ(order, (std::vector<int>{11, 12, 13, 14}));
}

TEST_F(Districts, TheFirstCityNeedsEveryBuildingOfTheFirstDistrict) {
    Build(0);
    EXPECT_EQ(Data(12).maxBuildingsToUnlock, 7);
}

TEST_F(Districts, UnlockingWalksThroughTheGroups) {
    Build(1);
    int unlocks = 0;
    proxy.StartListening(DistrictProxy::EVENT_UNLOCK_DISTRICT, [&](const EventData&) { ++unlocks; });
    BuildingProxy::instance().ActivateBuilding(1);
    // Building 10 stands in district 12, which is still locked here, yet it counts as active.
    // Together with building 1 this makes the 2 expected as the start value of district 14.
    BuildingProxy::instance().ActivateBuilding(10);

    proxy.UnlockDistrict(12, false);
    // District 13 of the same level is still locked, so level 3 has to wait.
    EXPECT_FALSE(Data(14).isAvailable);
    proxy.UnlockDistrict(13, true);
    // The start value is the number of active buildings at the moment the district becomes
    // available.
    EXPECT_EQ(Data(14).startBuildingsToUnlock, 2);
    EXPECT_EQ(Data(14).maxBuildingsToUnlock, 10);
    EXPECT_EQ(proxy.DistrictLevel(), 2);
    EXPECT_EQ(unlocks, 2);
    proxy.dirty = false;
    // Opening an open district again raises no event but still marks the model for saving.
    proxy.UnlockDistrict(13, false);
    EXPECT_EQ(unlocks, 2);
    EXPECT_TRUE(proxy.dirty);
}

TEST_F(Districts, ThingsInOpenDistrictsCanBeBuilt) {
    Build(1);
    EXPECT_TRUE(proxy.CanBuild(RESIDENTS));
    EXPECT_FALSE(proxy.CanBuild(STORE));
    BuildingReferences* inside = BuildingProxy::instance().GetBuildingRefByUid(3);
    BuildingReferences* outside = BuildingProxy::instance().GetBuildingRefByUid(20);
    EXPECT_TRUE(proxy.IsInUnlockedDistrict(*inside));
    EXPECT_FALSE(proxy.IsInUnlockedDistrict(*outside));
    EXPECT_EQ(proxy.FilterForUnlockedDistricts(std::vector<BuildingReferences*>{outside, inside}),
              std::vector<BuildingReferences*>{inside});
    // An unknown uid throws here, whereas GetRewardForUnlock gives an empty map and
    // GetDistrictHcPriceMult gives 1.
    EXPECT_THROW(proxy.CanBuildInDistrict(99), std::invalid_argument);
    EXPECT_EQ(proxy.GetNextDistricts(14), std::vector<District*>{});
    EXPECT_EQ(proxy.GetNextDistricts(11), (std::vector<District*>{d2, d3}));
    // District 12 is on the same level as 13 and still counts as previous: the sorted list
    // decides, not the level.
    EXPECT_EQ(proxy.GetAllPreviousDistricts(13), (std::vector<District*>{d1, d2}));
}

TEST_F(Districts, PricesAndRewards) {
    Build(1);
    const auto reward = proxy.GetRewardForUnlock(14);
    ASSERT_EQ(reward.size(), 2u);
    // Iteration meets the hard currency first, whatever order the rewards were added in.
    EXPECT_EQ(reward.begin()->first, Currency::HARD);
    EXPECT_EQ(reward.at(Currency::HARD), 1);
    EXPECT_EQ(reward.at(Currency::SOFT), 300000);
    EXPECT_TRUE(proxy.GetRewardForUnlock(99).empty());
    struct Case {
        int city;
        int gems;
    };
    // Cities 0 and 1 both cost 10. From there the price is ten times the city number, so city 3
    // costs 30.
    for (const Case c : {Case{0, 10}, Case{1, 10}, Case{2, 20}, Case{3, 30}})
        EXPECT_EQ(DistrictProxy::GetUnlockCityPrice(c.city), CurrencyData::HC(c.gems));
    EXPECT_EQ(DistrictProxy::GetUnlockDistrictPrice(11), CurrencyData::HC(5));
    EXPECT_EQ(proxy.GetDistrictHcPriceMult(99), 1);
}

TEST_F(Districts, TheFileKeepsItsOrderAndMapsTheRenumberedDistrict) {
    // The file lists three records; those of districts 13 and 14 are left out.
    const std::string file =
        R"({"districts":[{"uid":11,"isLocked":false,"isAvailable":true,"districtLevel":1},)"
        R"({"uid":1008350779,"isLocked":true,"districtLevel":9},)"
        R"({"uid":12,"isLocked":true,"isAvailable":true,"maxBuildingsToUnlock":3,"districtLevel":2}]})";
    Build(1, file);
    const auto& list = proxy.GetDistrictDataList();
    // Three records from the file, in its order, followed by the two that were absent.
    ASSERT_EQ(list.size(), 5u);
    // The old uid is replaced during the load, and the record stays in place although no district
    // of this city has that uid.
    EXPECT_EQ(list[1].uid, 1977745135);
    // The saved count wins over the 5 that a first load would compute.
    EXPECT_EQ(list[2].maxBuildingsToUnlock, 3);
    EXPECT_EQ(list[3].uid, 13);
    // Fields absent from the file take their defaults, 0 for the counts and 1 for the multiplier,
    // and are written out in full.
    EXPECT_EQ(mw::ToJson(list[0]), R"({"uid":11,"isLocked":false,"isAvailable":true,"startBuildingsToUnlock":0,)"
                                   R"("maxBuildingsToUnlock":0,"districtLevel":1,"priceMultiplier":1})");
}

TEST_F(Districts, TheDistrictLevelNeedsAnOpenDistrict) {
    LogCapture log;
    // Build is not called here, so no district has been set. The level is 0, and the log names the
    // call that has to come first; after Reset that is ReadData.
    EXPECT_EQ(proxy.DistrictLevel(), 0);
    proxy.Reset();
    EXPECT_EQ(proxy.DistrictLevel(), 0);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"DistrictProxy cant read districts, call SetDistricts first",
                                                    "DistrictProxy cant read districts, call ReadData first"}));
}

}  // namespace
}  // namespace Vornhollow
