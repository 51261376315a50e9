/*
 * Runs the shop's booster commands on fresh save data and then looks at the gems in PlayerProxy,
 * the stock in CashBoosterProxy and the lines queued for the server log. Buying fills the stock,
 * using takes from it and starts the time, and buying-and-using first buys just the shortfall. The
 * clock starts at kStart and random draws are seeded, so expiry times and drawn boosters can be
 * stated exactly.
 */
#include <string>
#include <vector>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/cmd/shop/AddRandomBoosterCmd.h"
#include "Vornhollow/Scripts/model/cmd/shop/BuyAndUseBoosterCmd.h"
#include "Vornhollow/Scripts/model/cmd/shop/BuyAndUseRandomCashBoosterCmd.h"
#include "Vornhollow/Scripts/model/cmd/shop/UseCashBoosterCmd.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/model/vo/LogData.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/ServerLogLines.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Records.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

constexpr int kStart = 1'700'000'000;

// A component with no behaviour, there so that LogProxy has a root to refer to.
class Root : public mw::Component {};

class CashBoosterCommandsTest : public SaveStoreTest {
protected:
    // The order counts: the engine is reset before the root object is created in it, and the log
    // file is written before log.ReadData() reads it.
    CashBoosterCommandsTest() {
        mw::Engine::Reset();
        mw::Time::Reset(kStart);
        files_->WriteText(LogProxy::SAVE_FILE, mw::ToJson(LogData{.userId = 7}));
        log.root = mw::Ref<mw::Component>(&mw::GameObject::Create("root").AddComponent<Root>());
        log.ReadData();
        player.ReadData(std::nullopt);
        boosters.ReadData(0, std::nullopt);
    }
    ~CashBoosterCommandsTest() override { mw::Engine::Reset(); }
    static std::vector<std::string> Lines(const std::string& action) { return ServerLogLines(action); }

    LogProxy& log = LogProxy::instance();
    PlayerProxy& player = PlayerProxy::instance();
    CashBoosterProxy& boosters = CashBoosterProxy::instance();
};

TEST_F(CashBoosterCommandsTest, ARandomBoosterCostsTenGemsAndGoesIntoTheStockUnused) {
    player.playerData->hardCurrency = 9;
    BuyAndUseRandomCashBoosterCmd().Run();
    EXPECT_EQ(player.HardCurrency(), 9);
    EXPECT_EQ(boosters.GetTotalCashBoostersInInventory(), 1);  // the new-file gift only

    player.playerData->hardCurrency = 12;
    mw::Random::Shared().Seed(3);
    // The draw is made once to learn the id, then the seed is set again so that the command
    // repeats it. This holds as long as the command draws nothing before the booster.
    const int expected = CashBoosterProxy::instance().GenerateRandomCashBoosterId();
    mw::Random::Shared().Seed(3);
    BuyAndUseRandomCashBoosterCmd().Run();
    EXPECT_EQ(player.HardCurrency(), 2);
    const auto* drawn = boosters.GetDataById(expected);
    EXPECT_EQ(drawn->quantity, 1);
    EXPECT_EQ(drawn->completedTimestamp, 0);
    EXPECT_EQ(Lines("booster_buy"),
              std::vector<std::string>{"booster_buy;random;" + std::to_string(drawn->config->multiplier) + ">"});
}

TEST_F(CashBoosterCommandsTest, UsingABoosterFromTheStockStartsIt) {
    // Booster 16 is the new-file gift, so nothing has to be bought first.
    UseCashBoosterCmd().Run(16, 1);
    EXPECT_EQ(boosters.GetDataById(16)->quantity, 0);
    EXPECT_EQ(boosters.GetCurrentMultiplier(), 4);
    EXPECT_EQ(boosters.GetSecsLeftCurrentMultiplier(), 600);
}

TEST_F(CashBoosterCommandsTest, BoughtCashBoostersCostTheirPriceTimesTheNumberAndGoIntoTheStock) {
    player.playerData->hardCurrency = 25;
    BuyAndUseBoosterCmd buy;
    // Two at 10 gems each leave 5 of 25; the log line carries the total paid and the number, 20/2.
    EXPECT_TRUE(buy.RunBuyCashBooster(4, 2));
    EXPECT_EQ(player.HardCurrency(), 5);
    EXPECT_EQ(boosters.GetDataById(4)->quantity, 2);
    EXPECT_EQ(Lines("booster_buy"), std::vector<std::string>{"booster_buy;CASH_x8;20/2>"});

    // Four refusals but two messages: too few gems and a drawn kind are turned down silently.
    problems.clear();
    EXPECT_FALSE(buy.RunBuyCashBooster(4, 1));  // 10 gems, 5 held
    EXPECT_FALSE(buy.RunBuyCashBooster(7, 1));  // drawn kinds are not sold
    EXPECT_FALSE(buy.RunBuyCashBooster(1, 1));
    EXPECT_FALSE(buy.RunBuyCashBooster(3, 0));
    EXPECT_EQ(problems,
              (std::vector<std::string>{"cant buy video cash booster", "BuyCashBoosterCmd invalid quantity passed"}));
    EXPECT_EQ(player.HardCurrency(), 5);
}

TEST_F(CashBoosterCommandsTest, BuyingAndUsingBuysOnlyWhatTheStockLacks) {
    player.playerData->hardCurrency = 10;
    boosters.AddCashBooster(3, 1);
    BuyAndUseBoosterCmd buy;
    // One is in stock and three are wanted, so two are bought at 5 gems each. The times of all
    // three add up, an hour apiece.
    EXPECT_TRUE(buy.RunBuyAndUseCashBooster(3, 3));
    EXPECT_EQ(player.HardCurrency(), 0);
    EXPECT_EQ(boosters.GetDataById(3)->quantity, 0);
    EXPECT_EQ(boosters.GetBoosterTime(3)->toTimestamp, kStart + 3 * 3600);
    EXPECT_EQ(Lines("booster_start"), std::vector<std::string>{"booster_start;CASH_x4;3>"});

    boosters.AddCashBooster(3, 2);
    EXPECT_FALSE(buy.RunBuyAndUseCashBooster(3, 2));  // enough in stock: the screens use it directly
    EXPECT_EQ(boosters.GetDataById(3)->quantity, 2);

    buy.RunUseCashBooster(3, 5);  // more than the stock: refused, and not announced
    EXPECT_EQ(boosters.GetDataById(3)->quantity, 2);
    EXPECT_EQ(Lines("booster_start").size(), 1u);
}

TEST_F(CashBoosterCommandsTest, AFullKarmaGivesARandomCashBoosterOrAKarmaBoosterTheCityLacks) {
    auto& districts = DistrictProxy::instance();
    districts.ReadData(0, R"({"districts":[{"uid":1,"isLocked":false,"isAvailable":true,"districtLevel":3}]})");
    const auto karmaStock = [&] {
        int total = 0;
        for (const auto pr : PlayerRewardUtil::KarmaBoosters) total += player.GetKarmaBooster(pr)->quantity;
        return total;
    };
    // Seeds whose first value falls on either side of the cash booster's chance.
    auto firstValue = [](std::uint32_t seed) {
        mw::Random::Shared().Seed(seed);
        return mw::Random::Shared().Value();
    };
    // A first value above 0.6 leads to the cash booster, 0.6 or less to a karma booster. Searching
    // for the seeds avoids relying on what a particular seed yields.
    std::uint32_t cashSeed = 1, karmaSeed = 1;
    while (firstValue(cashSeed) <= 0.6f) ++cashSeed;
    while (firstValue(karmaSeed) > 0.6f) ++karmaSeed;

    player.GetCityPlayerData()->karma = 300;
    // The search has moved the generator on, so the seed is set anew to give the command that
    // first value.
    mw::Random::Shared().Seed(cashSeed);
    AddRandomBoosterCmd().Run();
    EXPECT_EQ(boosters.GetTotalCashBoostersInInventory(), 2);  // the gift and the reward
    EXPECT_EQ(karmaStock(), 0);
    EXPECT_EQ(player.GetCityPlayerData()->karma, 0);
    // The reward empties the karma and raises its ceiling, here from 300 to 400.
    EXPECT_EQ(player.GetCityPlayerData()->karmaMax, 300 + 2 * 50);

    mw::Random::Shared().Seed(karmaSeed);
    // Karma stands at 0 by now: the command grants its booster without asking whether the karma is
    // full.
    AddRandomBoosterCmd().Run();
    EXPECT_EQ(karmaStock(), 1);
    ASSERT_EQ(Lines("genrandbooster").size(), 1u);
    EXPECT_EQ(Lines("booster_buy").size(), 0u);
}

}  // namespace
}  // namespace Vornhollow
