#include <string>
#include <vector>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/cmd/shop/BuyAndUseRandomCashBoosterCmd.h"
#include "Vornhollow/Scripts/model/cmd/shop/UseCashBoosterCmd.h"
#include "Vornhollow/Scripts/model/vo/LogData.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Records.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

constexpr int kStart = 1'700'000'000;

class Root : public mw::Component {};

class CashBoosterCommandsTest : public SaveStoreTest {
protected:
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
    std::vector<std::string> Lines(const std::string& action) const {
        std::vector<std::string> found;
        for (const auto& line : log.ldata->newMsg)
            if (line.find(";" + action + ";") != std::string::npos) found.push_back(line.substr(line.rfind(action)));
        return found;
    }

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
    UseCashBoosterCmd().Run(16, 1);
    EXPECT_EQ(boosters.GetDataById(16)->quantity, 0);
    EXPECT_EQ(boosters.GetCurrentMultiplier(), 4);
    EXPECT_EQ(boosters.GetSecsLeftCurrentMultiplier(), 600);
}

}  // namespace
}  // namespace Vornhollow
