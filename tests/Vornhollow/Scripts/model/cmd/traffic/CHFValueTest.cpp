/*
 * Checks how the city service values follow what the player owns, and which department building
 * stands for a service. The fixture lays out four homes, two police stations and a fire station
 * over two districts and gives the player ample money, but buys nothing, so a test decides what is
 * owned. Values are recomputed by UpdateCHFValueCmd or in the course of a purchase and end up in
 * the shared CHFProxy, where the tests read them back.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpCommonBuildingImprovementCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/ShowChfBuildingPopupCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;
using CHFType::CRIME;
using CHFType::FIREEMERGENCY;

// Homes and a police station in the first district, a fire station one district further on.
class CHFValues : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        services.ReadData(0, std::nullopt);
        for (int uid = 1; uid <= 4; ++uid) homes.push_back(&AddBuilding(uid, RESIDENTS));
        police = &AddBuilding(5, POLICEDEP);
        secondPolice = &AddBuilding(6, POLICEDEP);
        fire = &AddBuilding(7, FIREDEP);
        std::vector<BuildingReferences*> first = homes;
        first.insert(first.end(), {police, secondPolice});
        District& district = AddDistrict("First", 1, 1, first);
        District& next = AddDistrict("Next", 2, 2, {fire});
        all = first;
        all.push_back(fire);
        LoadCity(all);
        LoadDistricts({&district, &next});
        // Enough of both currencies that no purchase in these tests is refused for lack of money.
        player.GetCityPlayerData()->softCurrency = 1e9f;
        player.playerData->hardCurrency = 1000000;
    }

    PlayerProxy& player = PlayerProxy::instance();
    CHFProxy& services = CHFProxy::instance();
    std::vector<BuildingReferences*> homes;
    std::vector<BuildingReferences*> all;
    BuildingReferences* police = nullptr;
    BuildingReferences* secondPolice = nullptr;
    BuildingReferences* fire = nullptr;
};

TEST_F(CHFValues, AServiceIsReachedAtTheDistrictLevelOfItsFirstDepartment) {
    UpdateCHFValueCmd().Run();
    EXPECT_EQ(services.GetExistingCHFTypes(), std::vector{CRIME}) << "no medical building; fire is one level on";
    DistrictProxy::instance().UnlockDistrict(2, false);
    // The list of reached services is read after a fresh run of the command, because the unlock
    // changed the district level it depends on.
    UpdateCHFValueCmd().Run();
    EXPECT_EQ(services.GetExistingCHFTypes(), (std::vector{CRIME, FIREEMERGENCY}));
}

TEST_F(CHFValues, BuyingHomesRaisesCrimeAndAStationLowersItAnnouncingOnlyRealChanges) {
    int changes = 0;
    services.StartListening(CHFProxy::EVENT_VALUE_CHANGED, [&](const EventData&) { ++changes; });
    for (BuildingReferences* home : homes) BuyBuildingCmd().Run(home->uid, Currency::HARD, false);
    // The test runs no update command up to here, so the purchases themselves must have recomputed
    // the value.
    const float withoutStation = services.GetCHFValue(CRIME);
    EXPECT_GT(withoutStation, 0);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(services.activeBuildings.size(), 4u) << "the incidents pick from the owned buildings";

    // Taken after the homes are bought, so that the change caused by the station is counted apart
    // from theirs.
    const int before = changes;
    UpdateCHFValueCmd().Run();
    EXPECT_EQ(changes, before) << "the same value raises nothing";

    BuyBuildingCmd().Run(police->uid, Currency::HARD, false);
    EXPECT_LT(services.GetCHFValue(CRIME), withoutStation);
    EXPECT_GT(changes, before);
}

TEST_F(CHFValues, TheDepartmentWithTheFewestStaffIsTheOneShown) {
    EXPECT_EQ(ShowChfBuildingPopupCmd::GetBuildingWithLowestLevel({police, secondPolice}), 0) << "none owned";
    BuyBuildingCmd().Run(homes[0]->uid, Currency::HARD, false);
    BuyBuildingCmd().Run(police->uid, Currency::HARD, false);
    BuyBuildingCmd().Run(secondPolice->uid, Currency::HARD, false);
    // Both stations are newly bought and level with each other; the one listed first is expected
    // to win the tie.
    EXPECT_EQ(ShowChfBuildingPopupCmd::GetBuildingWithLowestLevel({police, secondPolice}), police->uid);
    LevelUpCommonBuildingImprovementCmd().Run(police->uid);
    EXPECT_EQ(ShowChfBuildingPopupCmd::GetBuildingWithLowestLevel({police, secondPolice}), secondPolice->uid);
}

}  // namespace
}  // namespace Vornhollow
