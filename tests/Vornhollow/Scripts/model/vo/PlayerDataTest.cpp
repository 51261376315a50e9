/*
 * Checks the player record, its per-city records and their boosters: defaults, saved keys, offer
 * windows, progress figures and the booster tables. The fixture pins the clock to a fixed moment,
 * so windows and running times can be compared exactly. A player holds optional city records and
 * uses cityIndex to pick the one whose cash it reports, while boosters live in the city's own
 * list.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Vornhollow/DescribedNames.h"
#include "Vornhollow/Scripts/model/vo/PlayerData.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Vornhollow {
namespace {

using enum PlayerReward;
constexpr int kNow = 1700000000;

class PlayerRecords : public testing::Test {
protected:
    void SetUp() override { mw::Time::Reset(kNow); }
    // The clock is global state, so it is put back for the tests that follow.
    void TearDown() override { mw::Time::Reset(); }
};

TEST_F(PlayerRecords, FreshRecordsHoldTheirDefaults) {
    const PlayerData player;
    EXPECT_TRUE(std::ranges::none_of(player.cities, [](const auto& city) { return city.has_value(); }));
    EXPECT_EQ(player.timestampLastLifetimeGemsApplied, -1);
    EXPECT_EQ(player.overallKarmaReceived, 150);
    EXPECT_TRUE(player.appVersions.empty());
    EXPECT_EQ(player.settings, SettingsData{});
    EXPECT_TRUE(player.settings.settingMusic);
    EXPECT_FALSE(player.settings.settingShadows);
    EXPECT_EQ(player.abTests.highDoubleIncomeWithVids, -1);
    // Index 0 points at an empty slot here, and the getter answers 0 instead of reading a missing
    // record.
    EXPECT_EQ(player.GetSC(), 0);

    const CityPlayerData city;
    EXPECT_TRUE(city.isLocked);
    EXPECT_EQ(city.karma, 150);
    EXPECT_EQ(city.karmaMax, 300);
}

TEST_F(PlayerRecords, FilesKeepTheirKeysInOrderAndNeverTheTags) {
    const std::vector<std::string> player = DescribedNames<PlayerData>();
    // Stops here on a mismatch, because the lines below index into the list.
    ASSERT_EQ(player.size(), 30u);
    EXPECT_EQ(player.front(), "totalHcPurchased");
    EXPECT_EQ(player[3], "cities");
    EXPECT_EQ(player.back(), "abTests");
    EXPECT_EQ(std::ranges::count(player, "tags"), 0);

    EXPECT_EQ(DescribedNames<CityPlayerData>().size(), 14u);
    EXPECT_EQ(DescribedNames<CityPlayerData>().back(), "districtRewardOwed");
    EXPECT_EQ(DescribedNames<CityPlayerData>()[9], "boosters");
    EXPECT_EQ(DescribedNames<BoosterData>(),
              (std::vector<std::string>{"type", "quantity", "ticksLeft", "completeTimestamp", "isActive"}));
    EXPECT_EQ(DescribedNames<CurrencyData>(), (std::vector<std::string>{"type", "value"}));
}

TEST_F(PlayerRecords, CurrentCityAndUnlockedCities) {
    PlayerData player;
    player.cities[0] = CityPlayerData{.softCurrency = 500, .idleSoftCurrency = 20, .isLocked = false};
    player.cities[1] = CityPlayerData{};
    player.cities[2] = CityPlayerData{.softCurrency = 70, .isLocked = false};
    player.cities[3] = CityPlayerData{};
    // Four slots hold records, but those at 1 and 3 are locked by default, and the empty slots do
    // not count.
    EXPECT_EQ(player.GetTotalCitiesUnlocked(), 2);
    EXPECT_EQ(player.GetSC(), 500);
    EXPECT_EQ(player.GetIdleSC(), 20);
    player.cityIndex = 2;
    EXPECT_EQ(player.GetSC(), 70);
    // A save naming a city without a record, or no city at all, has no cash there.
    player.cityIndex = 5;
    EXPECT_EQ(player.GetSC(), 0);
    player.cityIndex = -1;
    EXPECT_EQ(player.GetIdleSC(), 0);
}

TEST_F(PlayerRecords, OfferWindows) {
    PlayerData player;
    EXPECT_FALSE(player.HasActiveOffers());
    player.timestampHatOfferEnding = kNow + 10;
    EXPECT_TRUE(player.IsHatOfferInTimerange());
    // A purchase closes the window even though its end still lies 10 seconds ahead.
    player.purchasedHatOffer = true;
    EXPECT_FALSE(player.IsHatOfferInTimerange());
    // The end itself is outside the window: an offer ending exactly now is over, while one ending
    // a second later is still open.
    player.timestampNoBuildtimeOfferEnding = kNow;
    EXPECT_FALSE(player.IsNoBuildtimeOfferInTimerange());
    player.timestampLifetimeGemsEnding = kNow + 1;
    EXPECT_TRUE(player.IsLifetimeGemsInTimerange());
    // By now the hat offer is bought and the build time offer has ended, so the lifetime gems
    // alone keep this true.
    EXPECT_TRUE(player.HasActiveOffers());
    EXPECT_FALSE(player.IsFirstOfferInTimerange());
}

TEST_F(PlayerRecords, BuildProgressPercent) {
    // The cases fit a whole percent raised by one once it is above zero and capped at 100: 0.5
    // gives 50 + 1 = 51, 0.995 gives 99 + 1 = 100, and 0.0099 stays at 0. A result of 1 does not
    // occur.
    const std::pair<float, int> cases[] = {{0, 0}, {0.0099f, 0}, {0.01f, 2}, {0.5f, 51}, {0.995f, 100}, {1, 100}};
    for (const auto& [share, percent] : cases) {
        EXPECT_EQ(CityPlayerData{.builtProgress = share}.GetBuildProgressPercent(), percent) << share;
    }
}

TEST_F(PlayerRecords, FixBuildProgressTicksOnlyForUnlockedPartlyBuiltCities) {
    CityPlayerData city{.builtProgress = 0.3f};
    // The city is still locked, which is the default, so the call changes nothing.
    city.FixBuildProgressTicks(500);
    EXPECT_EQ(city.buildProgressTicks, 0);
    city.isLocked = false;
    city.FixBuildProgressTicks(500);
    EXPECT_EQ(city.buildProgressTicks, 500);
    // Ticks already present are kept, so repeating the repair with another value cannot overwrite
    // real progress.
    city.FixBuildProgressTicks(900);
    EXPECT_EQ(city.buildProgressTicks, 500);
}

TEST_F(PlayerRecords, BoosterRepairKeepsRecordsAndAppendsMissingKinds) {
    CityPlayerData city;
    city.boosters = {BoosterData{.type = KARMA_GAME_SPEED, .quantity = 3}};
    city.SetupBoosters();
    ASSERT_EQ(city.boosters.size(), 16u);
    EXPECT_EQ(city.boosters[0].type, KARMA_GAME_SPEED);
    EXPECT_EQ(city.boosters[0].quantity, 3);
    EXPECT_EQ(city.boosters[1].type, DOUBLEINCOME);
    EXPECT_EQ(city.boosters.back().type, KARMA_MINION_BUILDER);
    // A second pass finds each kind present and adds nothing, so the repair can be run again on a
    // loaded save.
    city.SetupBoosters();
    EXPECT_EQ(city.boosters.size(), 16u);

    // The list is returned by value: changing an entry in it does not change the city's own
    // booster.
    const std::vector<BoosterData> karma = city.GetKarmaBoosters();
    ASSERT_EQ(karma.size(), 8u);
    EXPECT_EQ(karma[0].type, KARMA_GAME_SPEED);
}

TEST_F(PlayerRecords, RunningBoosters) {
    CityPlayerData city;
    // Whether a booster runs follows from completeTimestamp compared with the clock; isActive is
    // left unset here. The end 30 seconds ahead gives SecLeft 30, and the one 30 seconds past
    // gives 0, not -30.
    city.boosters = {BoosterData{.type = KARMA_ZERO_FIRE, .completeTimestamp = kNow + 30},
                     BoosterData{.type = KARMA_ZERO_CRIME, .completeTimestamp = kNow - 30}};
    EXPECT_EQ(city.GetBooster(KARMA_ZERO_FIRE)->SecLeft(), 30);
    EXPECT_EQ(city.GetBooster(KARMA_ZERO_CRIME)->SecLeft(), 0);
    EXPECT_TRUE(city.BoosterIsActive(KARMA_ZERO_FIRE));
    EXPECT_FALSE(city.BoosterIsActive(KARMA_ZERO_CRIME));
    EXPECT_FALSE(city.BoosterIsActive(KARMA_GAME_SPEED));
    EXPECT_EQ(city.GetBooster(KARMA_GAME_SPEED), nullptr);
}

TEST_F(PlayerRecords, RandomEmptyKarmaBooster) {
    mw::Random::Shared().Seed(3);
    // A second generator with the same seed predicts the draw. This holds as long as the method
    // takes a single Range(0, 2) from the shared generator, whose upper bound is excluded, giving
    // index 0 or 1.
    mw::Random mirror(3);
    CityPlayerData city;
    // DOUBLEINCOME is out of stock too but is no karma booster, and a quantity of -1 counts as
    // empty.
    city.boosters = {BoosterData{.type = KARMA_ZERO_FIRE, .quantity = 2}, BoosterData{.type = DOUBLEINCOME},
                     BoosterData{.type = KARMA_GAME_SPEED}, BoosterData{.type = KARMA_MINION_BUILDER, .quantity = -1}};
    // The karma boosters without stock, in list order: the game speed and the builder minion.
    const BoosterData* candidates[] = {&city.boosters[2], &city.boosters[3]};
    EXPECT_EQ(city.GetRandEmptyKarmaBooster(), candidates[mirror.Range(0, 2)]);

    city.boosters = {BoosterData{.type = KARMA_ZERO_FIRE, .quantity = 2}};
    EXPECT_EQ(city.GetRandEmptyKarmaBooster(), nullptr);
}

TEST_F(PlayerRecords, BoosterTables) {
    EXPECT_EQ(BoosterData::GetKarmaBoosterTicks(KARMA_DOUBLE_PURCHASE), 3600);
    EXPECT_EQ(BoosterData::GetKarmaBoosterTicks(KARMA_MINION_GARDENER), 10800);
    EXPECT_EQ(BoosterData::GetKarmaBoosterTicks(DOUBLEINCOME), 0);
    // Having a duration does not imply having a price: this kind runs for 3600 seconds, yet its
    // cost is nullopt.
    EXPECT_EQ(BoosterData::GetKarmaBoosterCosts(KARMA_DOUBLE_PURCHASE), std::nullopt);
    EXPECT_EQ(BoosterData::GetKarmaBoosterCosts(KARMA_HALF_BUILDTIME), CurrencyData::HC(10));
    EXPECT_TRUE(BoosterData{.type = KARMA_ZERO_HEALTH}.HasCosts());
    EXPECT_EQ(BoosterData{.type = KARMA_GAME_SPEED}.DurationSec(), 180);

    EXPECT_EQ(PlayerRewardUtil::GetRewardForResourceType(ResourceType::ELECTRICITY), BOOST_PRODUCTION_ELECTRICITY);
    EXPECT_EQ(PlayerRewardUtil::GetRewardForResourceType(ResourceType::WATER), BOOST_PRODUCTION_WATER);
    EXPECT_EQ(PlayerRewardUtil::GetRewardForResourceType(ResourceType::UNDEFINED), UNDEFINED);
    // A number outside the handled types falls back to UNDEFINED, as a damaged or newer value
    // might.
    EXPECT_EQ(PlayerRewardUtil::GetRewardForResourceType(static_cast<ResourceType>(4)), UNDEFINED);
}

}  // namespace
}  // namespace Vornhollow
