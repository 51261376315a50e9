/*
 * Checks that one wrapper gives sensible answers for a cash booster, a karma booster and no record
 * at all, reading the first kind from the booster proxy and building the second in place.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/model/vo/CashBoosterData.h"
#include "Vornhollow/Scripts/view/popups/boosters/BoosterDataWrapper.h"

namespace Vornhollow {
namespace {

TEST(BoosterDataWrapper, AnswersForTheRecordItHolds) {
    auto& boosters = CashBoosterProxy::instance();
    // Fills the proxy before the lookups by id below.
    boosters.ReadData(0, std::nullopt);
    const BoosterDataWrapper bought(boosters.GetDataById(4));
    EXPECT_EQ(bought.DurationSec(), 3600);
    EXPECT_EQ(bought.GetPriceWithQuantity(3)->value, 30);
    // A quantity of 0 gives an empty result, not a price of 0.
    EXPECT_FALSE(bought.GetPriceWithQuantity(0));
    EXPECT_FALSE(bought.IsVideoBooster());

    const BoosterDataWrapper video(boosters.GetDataById(CashBoosterProxy::VIDEO_BOOSTER_ID));
    EXPECT_TRUE(video.IsVideoBooster());
    EXPECT_EQ(video.DurationSec(), 10800);

    BoosterData helper{PlayerReward::KARMA_MINION_GARDENER, 2};
    const BoosterDataWrapper karma(&helper);
    EXPECT_TRUE(karma.IsMinionBooster());
    EXPECT_EQ(karma.Quantity(), 2);
    EXPECT_EQ(karma.DurationSec(), BoosterData::GetKarmaBoosterTicks(PlayerReward::KARMA_MINION_GARDENER));

    // The cast says which kind of record is missing. Texts fall back to a fixed message, the
    // duration to 0 and the optional answers to empty.
    const BoosterDataWrapper none(static_cast<CashBoosterData*>(nullptr));
    EXPECT_EQ(none.GetTitle(), "Data not set");
    EXPECT_EQ(none.GetDescByTime(60), "Data not set");
    EXPECT_EQ(none.DurationSec(), 0);
    EXPECT_FALSE(none.GetTimeRange());
    EXPECT_FALSE(none.GetPriceWithQuantity(1));
}

}  // namespace
}  // namespace Vornhollow
