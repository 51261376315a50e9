#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "DriveRun.h"
#include "TestFolder.h"
#include "engine/core/JsonDocument.h"

// A city change that the player interrupts by leaving the game, played by the program itself.
namespace {

namespace fs = std::filesystem;
using mw::test::DriveRun;

// From the press to the city on screen: two seconds of fade and loading screen, then the load's own frames.
constexpr int kChangeFrames = 3 * 30;

int SavedCityIndex(const fs::path& data) {
    mw::JsonDocument player;
    if (!player.Parse(mw::test::ReadWhole(data / "PlayerProxy"))) return -1;
    const auto index = player.Root().Member("cityIndex").Integer();
    return index ? static_cast<int>(*index) : -1;
}

// A player in the second city switches to the first and leaves for three seconds at one frame of the change: the
// change goes on after the return, the loading screen goes, and the first city is the one saved.
TEST(CityChangePause, APauseAtAnyFrameOfTheChangeOnlyHoldsItUp) {
    mw::test::ScratchFolder folder{"city-change-pause"};
    const fs::path saves = mw::test::PlaySaves().parent_path() / "change-city-saves";
    std::vector<DriveRun> runs;
    for (int frame = 0; frame <= kChangeFrames; ++frame) {
        const fs::path data = folder.path() / fmt::format("frame-{}", frame);
        mw::test::CopyFolder(saves, data);
        const std::string wait = frame == 0 ? "" : fmt::format("wait {:.6f}\n", frame / 30.0);
        const fs::path script = data.string() + ".play";
        mw::test::WriteWhole(script, fmt::format("start\nwait 2\npress ChangeCity\nwait 1\npress City0/Switch\n{}"
                                                 "away 3\nwait 5\ntexts\nquit\n",
                                                 wait));
        runs.push_back(
            {{"--data-dir", data.string(), "--clock", "1700003600", script.string()}, data.string() + ".log"});
    }
    mw::test::RunAll(runs);
    for (int frame = 0; frame <= kChangeFrames; ++frame) {
        const DriveRun& run = runs[static_cast<std::size_t>(frame)];
        const std::string seen = run.Output();
        ASSERT_TRUE(run.Succeeded()) << "paused at frame " << frame << ": " << seen;
        EXPECT_EQ(seen.find("OverlayCanvas/LoadingCity/"), std::string::npos) << "paused at frame " << frame;
        EXPECT_NE(seen.find("HudCanvas/TopBar/"), std::string::npos) << "paused at frame " << frame;
        EXPECT_EQ(SavedCityIndex(folder.path() / fmt::format("frame-{}", frame)), 0) << "paused at frame " << frame;
    }
}

}  // namespace
