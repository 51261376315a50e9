#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DriveRun.h"
#include "TestFolder.h"

// The idle cash doubled by a video, with the game killed at every write call of the run: what is on disk afterwards
// holds the plain pay and the video's extra at most once each, whichever write the kill fell on: never more than the
// run that was not killed.
namespace {

namespace fs = std::filesystem;
using mw::test::DriveRun;

constexpr float kAway = 31680;

DriveRun Drive(const fs::path& data, const fs::path& script, const std::string& kill) {
    return DriveRun{{"--data-dir", data.string(), "--clock", "1700000000", "--kill-at-write", kill, script.string()},
                    data.string() + ".log"};
}

// Nothing when the kill came before the first save of the purse.
float Cash(const fs::path& data) {
    if (!fs::exists(data / "PlayerProxy")) return 0;
    const auto player = nlohmann::json::parse(mw::test::ReadWhole(data / "PlayerProxy"));
    return player.at("cities").at(0).at("softCurrency").get<float>();
}

TEST(VideoRewardKill, AKillAtAnyWriteNeverPaysTheDoubledIdleCashTwice) {
    mw::test::ScratchFolder folder{"video-kill"};
    const fs::path& scratch = folder.path();
    const fs::path watch = scratch / "watch.play";
    mw::test::WriteWhole(watch,
                         "start\nwait 3\nticks 5\naway 7200\nwait 1\npress WatchAd\nwait 1\nvideo rewarded\n"
                         "wait 1\nquit\n");
    const fs::path saves = mw::test::PlaySaves() / ".." / "idle-cash-saves";

    const fs::path whole = scratch / "whole";
    mw::test::CopyFolder(saves, whole);
    const int calls = Drive(whole, watch, "1000000").WriteCalls();
    ASSERT_GT(calls, 0);
    // The whole run is paid twice, and a run cut short has earned no more than it.
    const float paid = Cash(whole);
    ASSERT_GT(paid, 2 * kAway);

    std::vector<DriveRun> kills;
    for (int call = 1; call <= calls; ++call) {
        const fs::path data = scratch / ("kill-" + std::to_string(call));
        mw::test::CopyFolder(saves, data);
        kills.push_back(Drive(data, watch, std::to_string(call)));
    }
    mw::test::RunAll(kills);
    for (int call = 1; call <= calls; ++call) {
        EXPECT_TRUE(kills[static_cast<std::size_t>(call - 1)].Killed()) << "call " << call;
        const fs::path data = scratch / ("kill-" + std::to_string(call));
        EXPECT_LE(Cash(data), paid) << "call " << call;
    }
}

}  // namespace
