/*
 * Takes the player's record through first start, load, play and save, on a clock that stands still
 * until a case moves it. ReadData builds the record from a text, from the file store or from
 * nothing, and repairs what it finds; nearly all other calls work on the record it leaves, so most
 * cases begin with it. The later cases cover money, karma, idle time, satisfaction, boosters, city
 * progress and video requests. Expiry is noticed in OnTick, so those cases move the time first and
 * tick afterwards.
 */
#include <gtest/gtest.h>

#include "Vornhollow/GameReset.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "engine/core/Records.h"
#include "engine/core/Time.h"
#include "engine/services/MemoryFileStore.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

using enum PlayerReward;
// The time each case starts at; stamps and expiry times below are given relative to it.
constexpr int kNow = 1700000000;

class PlayerModel : public testing::Test {
protected:
    // Resets to the fixed time but loads nothing, since the cases differ in what they load.
    void SetUp() override { test::ResetGame(kNow); }
    void TearDown() override { test::ResetGame(); }
    // Moves the frame time and the Unix time by the same amount. Nothing expires through this
    // alone; OnTick has to follow.
    static void Advance(double seconds) { mw::Time::BeginFrame(seconds, mw::Time::UnixNow() + seconds); }
    int Count(const std::string& event) {
        // Listener and fixture share ownership of the counter, so it stays valid however the
        // vector grows and whichever of the two goes first. The returned number is the index to
        // pass to Seen.
        auto counter = std::make_shared<int>(0);
        player.StartListening(event, [counter](const EventData&) { ++*counter; });
        counters.push_back(counter);
        return static_cast<int>(counters.size()) - 1;
    }
    int Seen(int counter) const { return *counters[static_cast<std::size_t>(counter)]; }
    // Dereferences the current city, so ReadData must have run before.
    CityPlayerData& City() { return *player.GetCityPlayerData(); }

    PlayerProxy& player = PlayerProxy::instance();
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(PlayerModel, AFirstStartGetsFourCitiesAndIsStamped) {
    player.ReadData(std::nullopt);
    // The last city starts with 100000 more than the others, and city 0 alone is open.
    const float cash[] = {400000, 400000, 400000, 500000};
    for (int i = 0; i < 4; ++i) {
        const CityPlayerData* city = player.GetCityPlayerData(i);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->softCurrency, cash[i]);
        EXPECT_EQ(city->isLocked, i != 0);
        EXPECT_EQ(city->boosters.size(), PlayerRewardUtil::AllBoosters.size());
        EXPECT_EQ(city->karma, 150);
        EXPECT_EQ(city->karmaMax, 300);
    }
    // An index past either end yields null, not a neighbouring city.
    EXPECT_EQ(player.GetCityPlayerData(4), nullptr);
    EXPECT_EQ(player.GetCityPlayerData(-1), nullptr);
    EXPECT_EQ(player.playerData->timestampFirstStart, kNow);
    EXPECT_EQ(player.playerData->firstSetupTimestamp, kNow);
    EXPECT_EQ(player.playerData->appVersions, std::vector<std::string>{"1.0.0"});
    // The fresh record exists in memory only, so it counts as unsaved.
    EXPECT_TRUE(player.dirty);
    // No level has been worked out yet; -1 lies below the real levels 0 to 3, so the first update
    // counts as a change.
    EXPECT_EQ(player.currentSatisfactionLevel, -1);
}

TEST_F(PlayerModel, ALoadMovesOldFieldsIntoTheCitiesAndResetsLockedCash) {
    PlayerData saved;
    saved.cityIndex = 1;
    // Cash and background stamp sit at player level here. The load moves the 5000 to the current
    // city, 1, and the stamp to city 0, then sets both old fields to 0 so a later load cannot move
    // them again.
    saved.softCurrency = 5000;
    saved.timestampAppGoesIntoBackground = kNow - 100;
    saved.appVersions = {"1.0.0"};
    saved.cities[1] = CityPlayerData{.isLocked = false};
    // Remaining ticks become an end time: 120 left at kNow gives kNow + 120. The second booster
    // has a type the game does not keep, and it is dropped.
    saved.cities[1]->boosters = {BoosterData{.type = KARMA_GAME_SPEED, .ticksLeft = 120},
                                 BoosterData{.type = static_cast<PlayerReward>(17)}};
    // This city is locked, so its million is put back to the starting 400000.
    saved.cities[2] = CityPlayerData{.softCurrency = 1000000};
    player.ReadData(mw::ToJson(saved));

    const PlayerData& data = *player.playerData;
    EXPECT_EQ(data.cities[1]->softCurrency, 5000);
    EXPECT_EQ(data.softCurrency, 0);
    EXPECT_EQ(data.cities[2]->softCurrency, 400000);
    EXPECT_EQ(data.cities[0]->timestampCityGoesIntoBackground, kNow - 100);
    EXPECT_EQ(data.timestampAppGoesIntoBackground, 0);
    // The running version is in the list already and is not added twice.
    EXPECT_EQ(data.appVersions.size(), 1u);
    const BoosterData* speed = player.GetKarmaBooster(KARMA_GAME_SPEED);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->completeTimestamp, kNow + 120);
    EXPECT_EQ(speed->ticksLeft, 0);
    EXPECT_EQ(player.GetKarmaBooster(static_cast<PlayerReward>(17)), nullptr);
}

// A file from a game that kept fewer city slots: the cities it has keep their state, and only the missing ones
// start afresh.
TEST_F(PlayerModel, AShorterCityListKeepsItsCitiesAndFillsInTheRest) {
    const std::string saved = R"({"cityIndex": 2, "hardCurrency": 3, "cities": [
        {"softCurrency": 1234, "isLocked": false},
        {"softCurrency": 5678, "isLocked": false, "builtProgress": 1},
        {"softCurrency": 90, "isLocked": false}]})";
    player.ReadData(saved);
    EXPECT_EQ(player.GetCityIndex(), 2);
    EXPECT_EQ(player.HardCurrency(), 3);
    // The first three amounts come from the text; the last is the starting cash of the city that
    // had to be added, which is also the one still locked.
    const float cash[] = {1234, 5678, 90, 500000};
    for (int i = 0; i < 4; ++i) {
        const CityPlayerData* city = player.GetCityPlayerData(i);
        ASSERT_NE(city, nullptr) << "city " << i;
        EXPECT_EQ(city->softCurrency, cash[i]) << "city " << i;
        EXPECT_EQ(city->isLocked, i == 3) << "city " << i;
    }
    EXPECT_EQ(player.GetCityPlayerData(1)->GetBuildProgressPercent(), 100);
    EXPECT_EQ(player.GetCityPlayerData(4), nullptr);
    // The cast is unchecked and relies on ResetGame having installed a memory store.
    auto& files = static_cast<mw::MemoryFileStore&>(*mw::Services::Get().files);
    EXPECT_FALSE(files.Aside("damaged", "PlayerProxy")) << "nothing of the file was left out";
}

TEST_F(PlayerModel, DamagedOrImpossibleSavesNeverCrash) {
    player.ReadData(std::string("{\"hardCurrency\": 7,"));
    // The 7 can be read in the cut-off text, yet nothing of it is used: a text that does not parse
    // gives a fresh record.
    EXPECT_EQ(player.HardCurrency(), 0);
    EXPECT_EQ(player.SoftCurrency(), 400000);

    // No city 99 exists, and none could be loaded: the first city opens, and the text is kept.
    const std::string noSuchCity = R"({"cityIndex": 99, "hardCurrency": 7, "cities": [null, null]})";
    player.ReadData(noSuchCity);
    // This text does parse, so the gems survive, while the city index falls back to 0 and the null
    // cities are created anew.
    EXPECT_EQ(player.HardCurrency(), 7);
    EXPECT_EQ(player.GetCityIndex(), 0);
    ASSERT_NE(player.GetCityPlayerData(), nullptr);
    // Spending and ticking both work on the current city, so they show that the repaired index
    // leads to a usable one.
    player.ChangeSoftCurrency(-10);
    player.OnTick();
    EXPECT_EQ(player.SoftCurrency(), 399990);
    ASSERT_NE(player.GetCityPlayerData(3), nullptr);
    auto& files = static_cast<mw::MemoryFileStore&>(*mw::Services::Get().files);
    EXPECT_EQ(files.Aside("damaged", "PlayerProxy"), noSuchCity);

    // Counters at the end of their range stay there as the game plays on.
    player.ReadData(std::string(R"({"cityIndex": -5, "playTimeTicks": 2147483647})"));
    EXPECT_EQ(player.GetCityIndex(), 0);
    // 2147483647 is the largest 32-bit int. One more tick or another 3600 seconds would overflow,
    // so both counters must stop there.
    City().idleCashToCollectSecPassed = 2147483647;
    player.OnTick();
    player.AddIdleCashToCollect(3600, 5);
    EXPECT_EQ(player.playerData->playTimeTicks, 2147483647);
    EXPECT_EQ(City().idleCashToCollectSecPassed, 2147483647);
}

TEST_F(PlayerModel, ARecordReadsBackAsItWasWritten) {
    player.ReadData(std::nullopt);
    player.ChangeCurrency(12, Currency::HARD);
    player.ChangeSoftCurrency(-1000);
    player.AddSecLeft(KARMA_ZERO_FIRE, 600);
    const std::string text = mw::ToJson(*player.playerData);

    // Dropped first, so the values checked below can come from the text alone.
    player.playerData.reset();
    player.ReadData(text);
    EXPECT_EQ(player.HardCurrency(), 12);
    EXPECT_EQ(player.SoftCurrency(), 399000);
    // The 1000 spent above brought one karma on top of the initial 150.
    EXPECT_EQ(player.GetKarma(), 151);
    EXPECT_EQ(player.GetSecLeft(KARMA_ZERO_FIRE), 600);
    // Equal texts mean the load neither loses a field nor alters one when the record is already up
    // to date.
    EXPECT_EQ(mw::ToJson(*player.playerData), text);
}

TEST_F(PlayerModel, TheSaveFileComesBackAfterARestartAndAFailedWriteStaysDirty) {
    player.ReadData();
    player.ChangeCurrency(3, Currency::HARD);
    auto& files = static_cast<mw::MemoryFileStore&>(*mw::Services::Get().files);
    // The failed write must leave dirty set, or the change would not be written by a later save.
    // The second attempt succeeds and clears it.
    files.SetFailingWrites(true);
    player.SaveDataImmediately();
    EXPECT_TRUE(player.dirty);
    EXPECT_FALSE(files.ReadText("PlayerProxy"));
    files.SetFailingWrites(false);
    player.SaveDataImmediately();
    EXPECT_FALSE(player.dirty);

    player.playerData.reset();
    player.ReadData();
    EXPECT_EQ(player.HardCurrency(), 3);
}

TEST_F(PlayerModel, AnUnreadableSaveIsKeptAsideBeforeAFreshStart) {
    auto& files = static_cast<mw::MemoryFileStore&>(*mw::Services::Get().files);
    ASSERT_TRUE(files.WriteText("PlayerProxy", "{\"hardCurrency\":"));
    player.ReadData();
    EXPECT_EQ(player.HardCurrency(), 0);
    // The text has to be copied aside before the fresh record is saved, as that save goes to the
    // same name.
    EXPECT_EQ(files.Aside("damaged", "PlayerProxy"), "{\"hardCurrency\":");
}

TEST_F(PlayerModel, EverySpendGivesOneKarmaAndTinyChangesNothing) {
    player.ReadData(std::nullopt);
    // Amounts this small, and NaN, are ignored altogether: no cash moves and no karma is earned.
    player.DeductSoftCurrency(0.000001f);
    player.ChangeSoftCurrency(std::nanf(""));
    EXPECT_EQ(player.SoftCurrency(), 400000);
    EXPECT_EQ(player.GetKarma(), 150);

    player.DeductSoftCurrency(1);
    EXPECT_EQ(player.SoftCurrency(), 399999);
    EXPECT_EQ(player.GetKarma(), 151);

    // 298 + 5 is cut to the maximum of 300, but the lifetime total still grows by the full 5.
    City().karma = 298;
    player.playerData->overallKarmaReceived = 1000;
    player.IncKarma(5);
    EXPECT_EQ(player.GetKarma(), 300);
    EXPECT_EQ(player.playerData->overallKarmaReceived, 1005);
    // The total never lags behind the city's own karma.
    player.playerData->overallKarmaReceived = 0;
    // Adding nothing still lifts the total from 0 to the 300 the city holds.
    player.IncKarma(0);
    EXPECT_EQ(player.playerData->overallKarmaReceived, 300);

    // Far more than the player owns: the cash stops at 0 instead of going negative, and the karma
    // for spending is lost because it is already at its maximum.
    player.DeductSoftCurrency(1e9f);
    EXPECT_EQ(player.SoftCurrency(), 0);
    EXPECT_EQ(player.GetKarma(), 300);

    player.ResetKarma(4);
    // Besides emptying the karma, the reset raises the maximum, here from 300 to 450.
    EXPECT_EQ(player.GetKarma(), 0);
    EXPECT_EQ(player.GetKarmaMax(), 450);
}

TEST_F(PlayerModel, GemsAreWholeAndNeverNegative) {
    player.ReadData(std::nullopt);
    struct Case {
        float change;
        int after;
    };
    // Each starts from 10 gems.
    for (const Case c : {Case{2.5f, 12}, Case{3.5f, 14}, Case{-2.5f, 8}, Case{0.4f, 10}, Case{-30, 0}}) {
        player.playerData->hardCurrency = 10;
        player.ChangeCurrency(c.change, Currency::HARD);
        EXPECT_EQ(player.HardCurrency(), c.after) << c.change;
    }
    player.playerData->hardCurrency = 3;
    player.DeductCurrency(CurrencyData::HC(10));
    EXPECT_EQ(player.HardCurrency(), 0);
    // Spending gems brings no karma, unlike spending cash.
    EXPECT_EQ(player.GetKarma(), 150);
    // Idle cash cannot be changed by this call; it is built up through AddIdleCashToCollect.
    player.ChangeCurrency(5, Currency::IDLE);
    EXPECT_EQ(player.IdleSoftCurrency(), 0);
    // Owning exactly the price is enough.
    EXPECT_TRUE(player.CanAfford(CurrencyData::SC(400000)));
    EXPECT_FALSE(player.CanAfford(CurrencyData::HC(1)));
}

TEST_F(PlayerModel, TheIdleTimeBankGrowsByTiersAndIsUsedUpByCollecting) {
    player.ReadData(std::nullopt);
    // Without a booster the city counts three hours. The steps go up to 86400 seconds, one day,
    // and the fourth booster no longer raises the maximum.
    EXPECT_EQ(player.GetMaxIdleSec(), 10800);
    EXPECT_EQ(player.ApplyIdleCashTimeBooster(), 0);
    EXPECT_EQ(player.GetMaxIdleSec(), 21600);
    EXPECT_EQ(player.ApplyIdleCashTimeBooster(), 1);
    EXPECT_EQ(player.ApplyIdleCashTimeBooster(), 2);
    EXPECT_EQ(player.GetMaxIdleSec(), 86400);
    EXPECT_EQ(player.ApplyIdleCashTimeBooster(), 3);
    EXPECT_EQ(player.GetMaxIdleSec(), 86400);

    City().addIdleCashTimeSec = 21600;
    // Collecting uses up the time that earned the cash: 21600 - 14400 leaves 7200. That is too
    // little for the next tier, so the maximum drops back to 10800.
    player.AddIdleCashToCollect(14400, 500);
    EXPECT_EQ(player.RetrieveIdleCash(), 500);
    EXPECT_EQ(City().addIdleCashTimeSec, 7200);
    EXPECT_EQ(player.GetMaxIdleSec(), 10800);
    EXPECT_EQ(player.GetIdleCashToCollect(), 0);
}

TEST_F(PlayerModel, TimeAwayThatPaysNothingBooksNoSeconds) {
    player.ReadData(std::nullopt);
    City().addIdleCashTimeSec = 21600;
    player.AddIdleCashToCollect(10800, 0);
    EXPECT_EQ(player.RetrieveIdleCash(), 0);
    // The pot was empty, so the 10800 seconds are not charged and the bank keeps its 21600.
    EXPECT_EQ(City().addIdleCashTimeSec, 21600);
}

TEST_F(PlayerModel, TimeAwayCountsFromTheStampUpToTheCitysMaximum) {
    player.ReadData(std::nullopt);
    City().timestampCityGoesIntoBackground = kNow - 50000;
    TimeRange range = player.GetTimeCityWentToBackground(0);
    // The start stays at the stamp and the length is capped, so the counted time ends before now:
    // 50000 seconds away count as 10800.
    EXPECT_EQ(range.fromTimestamp, kNow - 50000);
    EXPECT_EQ(range.SecondsPassed(), 10800);

    player.GetCityPlayerData(2)->addIdleCashTimeSec = 43200;
    player.GetCityPlayerData(2)->timestampCityGoesIntoBackground = kNow - 600;
    // City 2 is not the current one, so its own stamp and bank must be used. 600 seconds lie below
    // its maximum and count in full.
    EXPECT_EQ(player.GetTimeCityWentToBackground(2).SecondsPassed(), 600);
}

TEST_F(PlayerModel, SatisfactionLevelsAndTheirIdleMultipliers) {
    player.ReadData(std::nullopt);
    const int changed = Count(PlayerProxy::EVENT_CHANGE_SATISFACTION_LEVEL);
    struct Case {
        float buildings;
        int level;
    };
    // With street elements equal to buildings the overall value is the buildings share.
    for (const Case c : {Case{0.951f, 3}, Case{0.95f, 2}, Case{0.75f, 1}, Case{0.5f, 0}, Case{0.995f, 3}}) {
        player.satisfactionData = SatisfactionData{.buildings = c.buildings, .streetElements = c.buildings};
        EXPECT_EQ(player.CalculateSatisfactionLevel(), c.level) << c.buildings;
    }
    player.satisfactionData = SatisfactionData{.buildings = 1, .streetElements = 1};
    player.UpdateSatisfactionLevel();
    // The second update finds level 3 unchanged and raises no event, so one is counted.
    player.UpdateSatisfactionLevel();
    EXPECT_EQ(player.currentSatisfactionLevel, 3);
    EXPECT_EQ(Seen(changed), 1);

    EXPECT_FLOAT_EQ(player.GetIdleCashMultBySatisfactionLevel(0), 0.6f);
    player.StartTimeManipulationPunishment();
    // The punishment cuts level 0 from 0.6 to 0.01; the higher levels read 0.8, 1 and 1.2 while it
    // runs. A level of -1, not worked out yet, pays the neutral 1.
    EXPECT_FLOAT_EQ(player.GetIdleCashMultBySatisfactionLevel(0), 0.01f);
    EXPECT_FLOAT_EQ(player.GetIdleCashMultBySatisfactionLevel(1), 0.8f);
    EXPECT_FLOAT_EQ(player.GetIdleCashMultBySatisfactionLevel(2), 1);
    EXPECT_FLOAT_EQ(player.GetIdleCashMultBySatisfactionLevel(3), 1.2f);
    EXPECT_FLOAT_EQ(player.GetIdleCashMultBySatisfactionLevel(-1), 1);
}

TEST_F(PlayerModel, AGameSpeedBoosterDoublesTheSpeedUntilItRunsOut) {
    player.ReadData(std::nullopt);
    const int speedups = Count(PlayerProxy::EVENT_CHANGE_SPEEDUP);
    EXPECT_EQ(player.GetSpeed(), 1);
    player.AddSecLeft(KARMA_GAME_SPEED, 180);
    // The seconds have to be in the booster before this call, which then starts the double speed
    // and announces it.
    player.BeginSpeedUp();
    EXPECT_EQ(player.GetSpeed(), 2);
    EXPECT_EQ(Seen(speedups), 1);

    // 179 of the 180 seconds have passed, so this tick must not end the boost. The next second
    // does, and the change back is announced as well.
    Advance(179);
    player.OnTick();
    EXPECT_EQ(player.GetSpeed(), 2);
    Advance(1);
    player.OnTick();
    EXPECT_EQ(player.GetSpeed(), 1);
    EXPECT_EQ(Seen(speedups), 2);
    EXPECT_FALSE(player.GetKarmaBooster(KARMA_GAME_SPEED)->isActive);
}

TEST_F(PlayerModel, AProductionBoostDoublesUntilItEndsAndSaysWhichEnded) {
    player.ReadData(std::nullopt);
    std::vector<PlayerReward> ended;
    player.StartListening(PlayerProxy::EVENT_CHANGE_PRODUCTION_BOOST, [&](const EventData& data) {
        // The event can also come without a reward attached, and Get needs one to read; those with
        // a reward name the boost that ended.
        if (data.data.has_value()) ended.push_back(data.Get<PlayerReward>());
    });
    player.BeginProductionBoost(BOOST_PRODUCTION_WATER);
    EXPECT_EQ(player.GetProductionMult(BOOST_PRODUCTION_WATER), 2);
    EXPECT_EQ(player.GetProductionMult(BOOST_PRODUCTION_ELECTRICITY), 1);
    // The boost is over once 300 seconds have passed. Electricity was at 1 throughout, as each
    // boost has its own multiplier.
    Advance(300);
    player.OnTick();
    EXPECT_EQ(player.GetProductionMult(BOOST_PRODUCTION_WATER), 1);
    EXPECT_EQ(ended, std::vector<PlayerReward>{BOOST_PRODUCTION_WATER});
}

TEST_F(PlayerModel, KarmaBoosterStock) {
    player.ReadData(std::nullopt);
    const int changed = Count(PlayerProxy::EVENT_BOOSTER_QUANTITY_CHANGED);
    // Refused because DOUBLEINCOME is not a karma booster; the next is refused for adding none.
    // Both return null and raise no event.
    EXPECT_EQ(player.AddKarmaBoosters(DOUBLEINCOME, 2), nullptr);
    EXPECT_EQ(player.AddKarmaBoosters(KARMA_ZERO_CRIME, 0), nullptr);
    ASSERT_NE(player.AddKarmaBoosters(KARMA_ZERO_CRIME, 2), nullptr);
    // Asking for 3 with 2 in stock takes none at all, not the 2 that are there. The events counted
    // are the one addition and the one successful decrement.
    player.DecrementKarmaBooster(KARMA_ZERO_CRIME, 3);
    player.DecrementKarmaBooster(KARMA_ZERO_CRIME, 1);
    EXPECT_EQ(player.GetKarmaBooster(KARMA_ZERO_CRIME)->quantity, 1);
    EXPECT_EQ(Seen(changed), 2);

    // With every karma booster in stock the draw still gives one.
    for (std::size_t i = 0; i < PlayerRewardUtil::KarmaBoosters.size() + 1; ++i) {
        const BoosterData* drawn = player.AddRandomKarmaBooster();
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(PlayerRewardUtil::IsKarmaBooster(drawn->type));
    }
    // One was left from above, and each of the nine draws (eight kinds and one more) added exactly
    // one.
    EXPECT_EQ(player.GetTotalKarmaBoostersInInventory(), 1 + 9);
    for (const BoosterData& booster : City().boosters) {
        if (PlayerRewardUtil::IsKarmaBooster(booster.type)) {
            // No kind may stay at zero. That holds for any outcome of the draw only if it fills
            // the kinds not in stock before repeating one.
            EXPECT_GE(booster.quantity, 1);
        }
    }
}

TEST_F(PlayerModel, CitiesUnlockAndTheHighestOpenOneIsFound) {
    player.ReadData(std::nullopt);
    const int unlocked = Count(PlayerProxy::EVENT_CITY_UNLOCKED);
    EXPECT_EQ(player.GetHighestCityIndex(), 0);
    player.UnlockCity(1);
    EXPECT_EQ(player.GetHighestCityIndex(), 1);
    // Checked right after the first unlock, so the later two do not count here.
    EXPECT_EQ(Seen(unlocked), 1);
    player.UnlockCity(2);
    player.UnlockCity(3);
    EXPECT_EQ(player.GetHighestCityIndex(), 3);
    EXPECT_EQ(player.GetTotalCitiesUnlocked(), 4);

    player.ChangeCity(2);
    EXPECT_EQ(player.GetCityIndex(), 2);
    // The balance is that of the city just entered: city 2 still has its starting cash.
    EXPECT_EQ(player.SoftCurrency(), 400000);
}

TEST_F(PlayerModel, ChangingCityBeforeALoadOnlyComplains) {
    LogCapture log;
    // No ReadData on purpose: the call must log an error and must not create a record on its own.
    player.ChangeCity(1);
    EXPECT_FALSE(player.playerData);
    EXPECT_EQ(log.errors, std::vector<std::string>{"PlayerProxy cant change city, call ReadData first"});
}

TEST_F(PlayerModel, BuildProgressAndTheCityBuiltEvent) {
    player.ReadData(std::nullopt);
    const int built = Count(PlayerProxy::EVENT_CITY_BUILT);
    player.SetBuiltProgressForCity(0.5f);
    // The city is half built, so the three ticks are booked as building time.
    player.OnTick(3);
    EXPECT_EQ(City().buildProgressTicks, 3);
    player.SetBuiltProgressForCity(1.5f);
    // 1.5 followed by 1 leaves the progress at 1 and raises the event once in total.
    player.SetBuiltProgressForCity(1);
    EXPECT_EQ(City().builtProgress, 1);
    EXPECT_EQ(Seen(built), 1);
    player.OnTick(3);
    // A finished city books no more building time, so the count stays at 3.
    EXPECT_EQ(City().buildProgressTicks, 3);
    // Cities 0 to 3 at 100, 0, 0 and 0 percent.
    EXPECT_EQ(player.GetOverallGameProgress(), 25);
}

TEST_F(PlayerModel, LifetimeGemsAreDueOnTheNextUtcDay) {
    player.ReadData(std::nullopt);
    EXPECT_FALSE(player.CanCollectLifetimeGems());
    // Takes off the part of the day already gone: 1700000000 % 86400 is 80000, so midnight is
    // 1699920000. The last second before it is due, midnight itself is not.
    const int midnight = kNow - kNow % 86400;
    struct Case {
        int stamp;
        bool due;
    };
    for (const Case c : {Case{midnight - 1, true}, Case{midnight, false}, Case{kNow, false}, Case{0, true}}) {
        player.playerData->timestampLastLifetimeGemsApplied = c.stamp;
        EXPECT_EQ(player.CanCollectLifetimeGems(), c.due) << c.stamp;
    }
}

TEST_F(PlayerModel, OnlyOneVideoRequestWaitsAtATime) {
    player.ReadData(std::nullopt);
    player.RequestVideoRewardDebug("SpeedUp", KARMA_GAME_SPEED, 5);
    EXPECT_FALSE(player.AdsReady());
    // A request is still waiting, so this one is ignored: reward and data stay those of the first.
    player.RequestVideoReward("CHF", CHF_OCCURANCIES, 6);
    EXPECT_EQ(player.currentVideoReward, KARMA_GAME_SPEED);
    // The value was stored as an int and must be read as exactly that type, or any_cast throws.
    EXPECT_EQ(std::any_cast<int>(player.requestAdData), 5);
    Advance(4);
    EXPECT_EQ(player.GetSecSinceLastVideoRequestRequest(), 4);
    // Completing clears the reward and the waiting time, so the four seconds go back to 0.
    player.CompletedVideoReward();
    EXPECT_EQ(player.currentVideoReward, UNDEFINED);
    EXPECT_EQ(player.GetSecSinceLastVideoRequestRequest(), 0);
}

}  // namespace
}  // namespace Vornhollow
