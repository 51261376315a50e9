#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameReset.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpRentCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/CollectIdleCashCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoBackgroundCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoForegroundCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/GameSaveUtils.h"
#include "Vornhollow/Scripts/utils/MobileDataHandler.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "host/common/PosixFileStore.h"

namespace Vornhollow {
namespace {

namespace fs = std::filesystem;
using enum BuildingOperation;
using enum ResourceType;

class Root : public mw::Component {};

// A city played with the real commands on a data folder on disk: a home that needs electricity and a shop that needs
// water, and a second start of every model from the files the first one wrote.
class CityJourneyTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        folder = fs::temp_directory_path() / ("journey-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        GameSaveUtils::SetDataHandler(std::make_unique<MobileDataHandler>());
        Start();
    }
    void TearDown() override {
        GameSaveUtils::SetDataHandler(nullptr);
        CityTest::TearDown();
        fs::remove_all(folder);
    }

    // A start of the game: an empty scene, fresh models and a new file store on the folder, the city loaded from
    // whatever files lie there, and its first foreground.
    void Start() {
        test::RestartGame(mw::Time::UnixNow());
        mw::Services::Get().files.Set(std::make_unique<mw::PosixFileStore>(folder.string()));
        auto& player = PlayerProxy::instance();
        auto& log = LogProxy::instance();
        log.root = mw::Ref<mw::Component>(&mw::GameObject::Create("root").AddComponent<Root>());
        log.ReadData();
        player.ReadData();

        home = &AddBuilding(1, RESIDENTS, 3);
        home->resourceFlags = ResourceTypeUtil::GetBuildingResourceFlag(0, ELECTRICITY);
        shop = &AddBuilding(2, RESIDENTS, 3);
        shop->resourceFlags = ResourceTypeUtil::GetBuildingResourceFlag(0, WATER);
        District& district = AddDistrict("First", 1, 3, {home, shop});
        District& next = AddDistrict("Next", 2, 4, {});
        LoadCity({home, shop}, BuildingProxy::ReadFile(BuildingProxy::SAVE_FILE_NAME));
        LoadDistricts({&district, &next}, 0, DistrictProxy::ReadFile(DistrictProxy::SAVE_FILE_NAME));
        ResourceProxy::instance().ReadData(0);
        StreetProxy::instance().ReadData(0);
        CashBoosterProxy::instance().ReadData(0);

        player.allProxiesSetup = true;
        player.cityLoaded = true;
        player.isAppPaused = true;
        CityGoesIntoForegroundCmd().Run();
    }
    // One second of play.
    void Tick() {
        mw::Time::BeginFrame(0, mw::Time::UnixNow() + 1);
        tick.Run();
    }
    void Journey(int away, int paid);
    BuildingProxy::Record Record(int uid) { return BuildingProxy::instance().GetActiveBuildingDataByUid(uid); }

    fs::path folder;
    TickCmd tick;
    BuildingReferences* home = nullptr;
    BuildingReferences* shop = nullptr;
};

// Bought, built, levelled, paused by a shortage, saved on leaving, and found again `away` seconds later at a second
// start, with idle cash for the `paid` seconds of them.
void CityJourneyTest::Journey(int away, int paid) {
    auto& player = PlayerProxy::instance();
    auto& resources = ResourceProxy::instance();
    player.ChangeSoftCurrency(1e6f);
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    BuyBuildingCmd().Run(2, Currency::SOFT, false);
    const int buildTicks = std::max(Record(1)->tickLeftToBuild, Record(2)->tickLeftToBuild);
    ASSERT_GT(buildTicks, 0);
    EXPECT_TRUE(home->scaffolding->activeSelf());

    for (const ResourceType rt : ResourceTypeUtil::AllResources) resources.availableResourcesDict[rt] = 1e6f;
    for (int second = 0; second < buildTicks; ++second) Tick();
    ASSERT_TRUE(Record(1)->IsBuilt() && Record(2)->IsBuilt());
    EXPECT_TRUE(resources.BuildingIsUsingResources(1));

    LevelUpRentCmd().Run(1);
    ASSERT_EQ(Record(1)->GetRentLevel(), 2);

    resources.availableResourcesDict[ELECTRICITY] = 0;
    for (int second = 0; second < 3 && !Record(1)->paused; ++second) Tick();
    ASSERT_TRUE(Record(1)->paused);
    EXPECT_TRUE(Record(1)->autoPaused);
    EXPECT_FALSE(Record(2)->paused);
    EXPECT_FALSE(resources.BuildingIsUsingResources(1));

    resources.availableResourcesDict[ELECTRICITY] = 1e6f;  // the shortage is over; the home stays paused
    Tick();                                                // the idle rate follows the pause
    ASSERT_FALSE(Record(2)->paused);
    const float perMinute = player.IdleSoftCurrency();
    ASSERT_GT(perMinute, 0);
    const float cash = player.SoftCurrency();
    CityGoesIntoBackgroundCmd().Run(true);
    EXPECT_TRUE(fs::exists(folder / "PlayerProxy"));
    EXPECT_TRUE(fs::exists(folder / BuildingProxy::SAVE_FILE_NAME));

    mw::Time::BeginFrame(0, mw::Time::UnixNow() + away);
    Start();

    ASSERT_TRUE(Record(1) && Record(2));
    EXPECT_TRUE(home->BuildingIsActive() && shop->BuildingIsActive());
    EXPECT_FALSE(home->scaffolding->activeSelf());
    EXPECT_EQ(Record(1)->GetRentLevel(), 2);
    EXPECT_TRUE(Record(1)->paused && Record(1)->autoPaused);  // auto-paused buildings wait for the player
    EXPECT_FALSE(resources.BuildingIsUsingResources(1));
    EXPECT_TRUE(resources.BuildingIsUsingResources(2));  // the use is not saved: the foreground registers it again
    EXPECT_FLOAT_EQ(player.SoftCurrency(), cash);

    const CityPlayerData& city = *player.GetCityPlayerData();
    EXPECT_EQ(city.idleCashToCollectSecPassed, paid);
    const float expected = perMinute / 60 * static_cast<float>(paid);
    EXPECT_FLOAT_EQ(player.GetIdleCashToCollect(), expected);
    CollectIdleCashCmd().RunWithSC();
    EXPECT_FLOAT_EQ(player.SoftCurrency(), cash + expected);
    EXPECT_EQ(player.GetIdleCashToCollect(), 0);
}

TEST_F(CityJourneyTest, ABuildingBoughtBuiltLevelledAndPausedIsFoundAgainWithItsIdleCash) { Journey(7200, 7200); }

TEST_F(CityJourneyTest, IdleCashStopsAtTheCitysMaximumIdleTime) {
    Journey(5 * 3600, BalanceGlobals::MAX_IDLE_TIME.front());
}

}  // namespace
}  // namespace Vornhollow
