#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "DriveRun.h"
#include "TestFolder.h"

// Rewards across restarts, played by the program itself: the monkey's account of what was paid refuses a reward that
// comes again, and a reward collected just before the game is killed is paid once, neither lost nor offered again.
namespace {

namespace fs = std::filesystem;
using mw::test::DriveRun;

fs::path Plays() { return mw::test::PlaySaves().parent_path(); }

DriveRun Drive(const fs::path& data, const fs::path& script, std::string clock = "1700000000") {
    return {{"--data-dir", data.string(), "--clock", std::move(clock), script.string()}, data.string() + ".log"};
}

class RewardRestart : public testing::Test {
protected:
    fs::path Script(const std::string& name, const std::string& text) const {
        const fs::path file = scratch / name;
        mw::test::WriteWhole(file, text);
        return file;
    }

    mw::test::ScratchFolder folder{"reward-restart"};
    const fs::path& scratch = folder.path();
};

// The district opens with its reward on screen and the monkey is let loose on it. A second run on the saves from
// before the reward, but with the first run's account, is a restart that forgot the payment: the monkey must stop
// when the reward is paid again.
TEST_F(RewardRestart, TheMonkeyRefusesADistrictRewardThatAnEarlierRunWasPaid) {
    const fs::path script =
        Script("district.play", "start\nwait 2\ntap background\nticks 35\nwait 2\nmonkey 30\nquit\n");
    const fs::path first = scratch / "first";
    mw::test::CopyFolder(mw::test::PlaySaves() / "unlock-district", first);
    DriveRun paying = Drive(first, script);
    paying.Start();
    paying.Wait();
    ASSERT_TRUE(paying.Succeeded()) << paying.Output();
    EXPECT_NE(paying.Output().find("district 2"), std::string::npos) << paying.Output();
    EXPECT_EQ(mw::test::ReadWhole(first / "monkey-rewards.txt"),
              "cash city 0 district 2000\ngems city 0 district 2000\n");

    const fs::path again = scratch / "again";
    mw::test::CopyFolder(mw::test::PlaySaves() / "unlock-district", again);
    fs::copy_file(first / "monkey-rewards.txt", again / "monkey-rewards.txt");
    DriveRun repaying = Drive(again, script);
    repaying.Start();
    repaying.Wait();
    EXPECT_FALSE(repaying.Succeeded());
    EXPECT_NE(repaying.Output().find("line 6: action "), std::string::npos) << repaying.Output();
    EXPECT_NE(repaying.Output().find("the district reward of city 0 district 2000 paid 1 gems again: a run before "
                                     "the restart was paid it"),
              std::string::npos)
        << repaying.Output();
}

// The district's popup pays a gem when it closes, and nothing offers it again: a game killed in the very frame after
// the collect keeps it.
TEST_F(RewardRestart, ADistrictRewardCollectedJustBeforeAKillIsKept) {
    const fs::path data = scratch / "district";
    mw::test::CopyFolder(mw::test::PlaySaves() / "unlock-district", data);
    DriveRun kill =
        Drive(data, Script("kill.play",
                           "start\nwait 2\ntap background\nticks 35\nwait 2\nexpect-under Rewards/Cash 200,000\npress "
                           "Collect\ncrash\n"));
    kill.Start();
    kill.Wait();
    ASSERT_TRUE(kill.Succeeded()) << kill.Output();
    DriveRun restart = Drive(data, Script("look.play", "start\nwait 3\ntexts\nquit\n"), "1700000100");
    restart.log = scratch / "restart.log";
    restart.Start();
    restart.Wait();
    ASSERT_TRUE(restart.Succeeded()) << restart.Output();
    EXPECT_NE(restart.Output().find("Counters/Gems/Value\t1\n"), std::string::npos) << restart.Output();
}

// The game is killed while the district's popup is up. The next start shows the popup again, once the cash earned
// while away is collected, and its collect pays the reward through the monkey's account of what the screen announced;
// a start after that is refused by the account if it offers the reward again. A save from before the debt was kept,
// the same one without it, shows and pays nothing.
TEST_F(RewardRestart, ADistrictRewardOnScreenWhenTheGameIsKilledIsOfferedAgainAndPaidOnce) {
    const fs::path data = scratch / "owed";
    mw::test::CopyFolder(mw::test::PlaySaves() / "unlock-district", data);
    DriveRun kill = Drive(
        data, Script("kill.play",
                     "start\nwait 2\ntap background\nticks 35\nwait 2\nexpect-under Rewards/Cash 200,000\ncrash\n"));
    kill.Start();
    kill.Wait();
    ASSERT_TRUE(kill.Succeeded()) << kill.Output();
    const fs::path shown = scratch / "shown";
    const fs::path old = scratch / "old";
    mw::test::CopyFolder(data, shown);
    mw::test::CopyFolder(data, old);
    std::string player = mw::test::ReadWhole(old / "PlayerProxy");
    const std::string debt = R"(,"districtRewardOwed":2000)";
    const auto at = player.find(debt);
    ASSERT_NE(at, std::string::npos) << player;
    mw::test::WriteWhole(old / "PlayerProxy", player.erase(at, debt.size()));

    const fs::path look = Script("look.play", "start\nwait 3\npress Collect\nwait 2\ntexts\nquit\n");
    const fs::path collect = Script("collect.play", "start\nwait 3\nmonkey 30\nquit\n");
    std::vector<DriveRun> runs{Drive(shown, look, "1700000100"), Drive(old, look, "1700000100"),
                               Drive(data, collect, "1700000100")};
    mw::test::RunAll(runs);
    for (const DriveRun& run : runs) ASSERT_TRUE(run.Succeeded()) << run.Output();
    EXPECT_NE(runs[0].Output().find("PopupCanvas/DistrictUnlockedPopup/"), std::string::npos) << runs[0].Output();
    EXPECT_EQ(runs[1].Output().find("PopupCanvas/DistrictUnlockedPopup/"), std::string::npos) << runs[1].Output();
    EXPECT_NE(runs[1].Output().find("Counters/Gems/Value\t0\n"), std::string::npos) << runs[1].Output();
    const std::string paid = "cash city 0 district 2000\ngems city 0 district 2000\n";
    EXPECT_EQ(mw::test::ReadWhole(data / "monkey-rewards.txt"), paid);

    DriveRun again = Drive(data, collect, "1700000200");
    again.log = scratch / "again.log";
    again.Start();
    again.Wait();
    ASSERT_TRUE(again.Succeeded()) << again.Output();
    EXPECT_EQ(mw::test::ReadWhole(data / "monkey-rewards.txt"), paid);
}

// The tutorial's quest pays a gem and 100,000. The game is killed at moments after the collect, through the time the
// staged saves take; at every restart the gem is either paid and the reward gone, or unpaid and the reward offered.
TEST_F(RewardRestart, AQuestRewardCollectedBeforeAKillIsPaidOnce) {
    std::string tutorial = mw::test::ReadWhole(Plays() / "tutorial.play");
    tutorial.resize(tutorial.find("\npress Collect\n") + 1);
    const fs::path look = Script("look.play", "start\nwait 3\ntexts\nquit\n");
    std::vector<DriveRun> kills;
    std::vector<fs::path> folders;
    for (int tenths = 0; tenths <= 40; ++tenths) {
        const std::string name = fmt::format("kill-{}", tenths);
        const std::string wait = tenths == 0 ? "" : fmt::format("wait {}\n", tenths / 10.0);
        const fs::path script = Script(name + ".play", fmt::format("{}press Collect\n{}crash\n", tutorial, wait));
        folders.push_back(scratch / name);
        fs::create_directories(folders.back());
        kills.push_back(Drive(folders.back(), script));
    }
    mw::test::RunAll(kills);
    std::vector<DriveRun> restarts;
    for (std::size_t i = 0; i < kills.size(); ++i) {
        ASSERT_TRUE(kills[i].Succeeded()) << kills[i].Output();
        restarts.push_back(Drive(folders[i], look, "1700000100"));
        restarts.back().log = folders[i].string() + "-restart.log";
    }
    mw::test::RunAll(restarts);
    for (std::size_t i = 0; i < restarts.size(); ++i) {
        const std::string seen = restarts[i].Output();
        ASSERT_TRUE(restarts[i].Succeeded()) << seen;
        const bool offered = seen.find("PopupCanvas/QuestCompletedPopup/") != std::string::npos;
        const bool paid = seen.find("Counters/Gems/Value\t1\n") != std::string::npos;
        EXPECT_NE(offered, paid) << fmt::format("killed {:.1f} s after the collect: the reward is {}\n",
                                                static_cast<double>(i) / 10,
                                                paid ? "paid and offered again" : "neither paid nor offered")
                                 << seen;
    }
}

// The city earns 264 a minute, and a run of it left its files at the quit. The next run is away two hours and
// collects 31,680. It is killed before each of its write calls, the collect's and the staged saves' after it
// included; a restart half a minute later either offers the cash again, unpaid, or shows it paid and offers nothing:
// the time away is never booked twice.
TEST_F(RewardRestart, IdleCashCollectedBeforeAKillIsPaidOnce) {
    const fs::path saved = scratch / "saved";
    mw::test::CopyFolder(Plays() / "idle-cash-saves", saved);
    DriveRun first = Drive(saved, Script("first.play", "start\nwait 3\nticks 5\nquit\n"));
    first.Start();
    first.Wait();
    ASSERT_TRUE(first.Succeeded()) << first.Output();

    const fs::path play = Script("collect.play",
                                 "start\nwait 1\naway 7200\nwait 1\nexpect $31,680\n"
                                 "press Collect\nwait 10\nquit\n");
    const auto collecting = [&](const fs::path& data, const std::string& killAt) {
        mw::test::CopyFolder(saved, data);
        DriveRun run = Drive(data, play, "1700000010");
        run.arguments.insert(run.arguments.begin(), {"--kill-at-write", killAt});
        return run;
    };
    const int calls = collecting(scratch / "counted", "1000000").WriteCalls();
    ASSERT_GT(calls, 0);

    std::vector<DriveRun> kills;
    for (int call = 1; call <= calls; ++call) {
        kills.push_back(collecting(scratch / fmt::format("kill-{}", call), std::to_string(call)));
    }
    mw::test::RunAll(kills);
    const fs::path look = Script("look.play", "start\nwait 3\ntexts\nquit\n");
    std::vector<DriveRun> restarts;
    for (int call = 1; call <= calls; ++call) {
        const DriveRun& kill = kills[static_cast<std::size_t>(call - 1)];
        ASSERT_TRUE(kill.Killed()) << "call " << call << ": " << kill.Output();
        restarts.push_back(Drive(scratch / fmt::format("kill-{}", call), look, "1700007250"));
        restarts.back().log = scratch / fmt::format("restart-{}.log", call);
    }
    mw::test::RunAll(restarts);
    // The purse holds 401,344 before the collect; half a minute of rent adds little next to 31,680.
    constexpr long kPaidCash = 401344 + 31680 / 2;
    const std::regex cash("Counters/Cash/Value\t([0-9,]+)\n");
    for (int call = 1; call <= calls; ++call) {
        const std::string seen = restarts[static_cast<std::size_t>(call - 1)].Output();
        std::smatch shown;
        ASSERT_TRUE(std::regex_search(seen, shown, cash)) << "call " << call << ": " << seen;
        std::string digits = shown[1];
        std::erase(digits, ',');
        const bool paid = std::stol(digits) >= kPaidCash;
        const bool offered = seen.find("PopupCanvas/CollectIdleCashPopup/") != std::string::npos;
        EXPECT_NE(paid, offered) << "killed at write call " << call << ": the cash is "
                                 << (paid ? "paid and offered again" : "neither paid nor offered") << "\n"
                                 << seen;
    }
}

}  // namespace
