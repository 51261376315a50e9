/*
 * Sets the player's cash to a chosen amount, runs one player tick without buildings, and checks
 * that the starter bonus is paid just below 45,000 but not at it.
 */
#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"
#include "engine/core/Time.h"

namespace Vornhollow {
namespace {

class TickIncomeTest : public SaveStoreTest {
protected:
    TickIncomeTest() {
        mw::Time::Reset(1'700'000'000);
        player.ReadData(std::nullopt);
    }
    // The city's cash after one tick that started at `cash`, with no buildings.
    float AfterTick(float cash) {
        // Cash can only be moved by a difference here, so the current balance is subtracted to
        // land on the wanted amount.
        player.ChangeSoftCurrency(cash - player.SoftCurrency());
        TickCmd().PlayerTick();
        return player.SoftCurrency();
    }

    PlayerProxy& player = PlayerProxy::instance();
};

TEST_F(TickIncomeTest, TheStarterBonusPaysBelowItsCashLimit) {
    EXPECT_FLOAT_EQ(AfterTick(44'999), 44'999 + TickCmd::STARTER_BONUS);
    EXPECT_FLOAT_EQ(player.GetIncomePerTick(), TickCmd::STARTER_BONUS);
    EXPECT_FLOAT_EQ(AfterTick(45'000), 45'000);
    // The income is worked out anew each tick: the bonus reported by the tick before is gone.
    EXPECT_FLOAT_EQ(player.GetIncomePerTick(), 0);
}

}  // namespace
}  // namespace Vornhollow
