/*
 * Buys a taxi by script in a copy of the saved game, first in a run whose kill is set too far out
 * to matter, which gives the number of write calls, then once more for each of those calls with
 * the kill set there. What a killed run leaves is read straight from its JSON files and judged by
 * the number of taxis and the cash. A second script then starts from the same folder, and the text
 * it prints must agree with the number found on disk. Every run has a data folder and a log of its
 * own, named after its call, so the runs cannot spoil each other's evidence.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DriveRun.h"
#include "TestFolder.h"

// A transit vehicle bought just before the game is killed, at every write call of the run: the next start finds the
// vehicle and its payment both, or neither, or at worst the vehicle without its payment, and never a payment without
// the vehicle or a payment twice.
namespace {

namespace fs = std::filesystem;
using mw::test::DriveRun;

constexpr float kStartCash = 7200000;
constexpr float kPrice = 150000;
// What the city earns in the seconds of the run, with room to spare.
constexpr float kEarnedAtMost = 20000;

// Extra options go in before the script, which stays the last argument. The log lies beside the
// data folder, not in it.
DriveRun Drive(const fs::path& data, const fs::path& script, std::vector<std::string> more = {}) {
    DriveRun run{{"--data-dir", data.string(), "--clock", "1700000100"}, data.string() + ".log"};
    run.arguments.insert(run.arguments.end(), more.begin(), more.end());
    run.arguments.push_back(script.string());
    return run;
}

int Taxis(const fs::path& data) {
    const fs::path file = data / "PublicTransportationProxy.txt";
    // A missing file counts as no taxi, and so does a file without the key.
    if (!fs::exists(file)) return 0;
    return nlohmann::json::parse(mw::test::ReadWhole(file)).value("taxi", 0);
}

float Cash(const fs::path& data) {
    // Broken JSON or a missing key throws here and fails the test, where a default of 0 would pass
    // for a payment.
    const auto player = nlohmann::json::parse(mw::test::ReadWhole(data / "PlayerProxy"));
    return player.at("cities").at(0).at("softCurrency").get<float>();
}

TEST(TransitPurchaseKill, AVehicleBoughtBeforeAKillAtAnyWriteIsNeverPaidForWithoutBeingKept) {
    mw::test::ScratchFolder folder{"transit-kill"};
    const fs::path& scratch = folder.path();
    const fs::path buy = scratch / "buy.play";
    mw::test::WriteWhole(buy, "start\nwait 2\ntap Road_1S_BusStop\nwait 1\npress TAXI/Buy\nwait 1\nquit\n");
    const fs::path look = scratch / "look.play";
    mw::test::WriteWhole(look, "start\nwait 2\ntap Road_1S_BusStop\nwait 1\ntexts\nquit\n");
    const fs::path saves = mw::test::PlaySaves() / "transit";

    const fs::path whole = scratch / "whole";
    mw::test::CopyFolder(saves, whole);
    const int calls = Drive(whole, buy, {"--kill-at-write", "1000000"}).WriteCalls();
    ASSERT_GT(calls, 0);
    ASSERT_EQ(Taxis(whole), 1);
    // One payment leaves between 7,050,000 and 7,070,000, so a purse under the upper figure shows
    // that the price was taken.
    ASSERT_LT(Cash(whole), kStartCash - kPrice + kEarnedAtMost);

    std::vector<DriveRun> kills;
    for (int call = 1; call <= calls; ++call) {
        const fs::path data = scratch / ("kill-" + std::to_string(call));
        mw::test::CopyFolder(saves, data);
        kills.push_back(Drive(data, buy, {"--kill-at-write", std::to_string(call)}));
    }
    mw::test::RunAll(kills);

    std::vector<DriveRun> restarts;
    std::vector<int> taxis;
    for (int call = 1; call <= calls; ++call) {
        const fs::path data = scratch / ("kill-" + std::to_string(call));
        EXPECT_TRUE(kills[static_cast<std::size_t>(call - 1)].Killed()) << "call " << call;
        const int bought = Taxis(data);
        const float cash = Cash(data);
        // Earnings cannot hide a payment: 7,200,000 - 150,000 + 20,000 is still below the start.
        const bool paid = cash < kStartCash;
        EXPECT_LE(bought, 1) << "call " << call;
        if (paid) {
            EXPECT_EQ(bought, 1) << "paid without the vehicle at call " << call;
            // A second payment would leave at most 6,920,000, under this floor of 7,050,000.
            EXPECT_GE(cash, kStartCash - kPrice) << "paid more than once at call " << call;
        }
        EXPECT_LE(cash, kStartCash + kEarnedAtMost) << "call " << call;
        taxis.push_back(bought);
        restarts.push_back(Drive(data, look));
        // Drive names the log after the data folder, which would be the log of the killed run
        // again.
        restarts.back().log = data.string() + "-restart.log";
    }
    mw::test::RunAll(restarts);
    for (std::size_t i = 0; i < restarts.size(); ++i) {
        ASSERT_TRUE(restarts[i].Succeeded()) << restarts[i].Output();
        const std::string shown = "TAXI/TotalPill/Total\t" + std::to_string(taxis[i]) + "/5\n";
        EXPECT_NE(restarts[i].Output().find(shown), std::string::npos) << "call " << i + 1;
    }
}

}  // namespace
