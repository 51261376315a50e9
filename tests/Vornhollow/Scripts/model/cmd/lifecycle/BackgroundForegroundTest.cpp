/*
 * Takes a loaded city into the foreground and background and checks the guards, the timestamps and
 * the lines written for the server. The commands share their state through PlayerProxy and
 * LogProxy: the foreground command clears isAppPaused and notes the time, and the background
 * command sets the flag again and logs the seconds between. Each command does its work only when
 * the flag shows the opposite state, so the tests have to alternate them.
 */
#include <string>
#include <vector>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoBackgroundCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoForegroundCmd.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/model/vo/LogData.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/ServerLogLines.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Records.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

// Any start other than 0 will do, since a timestamp of 0 means that the city has not gone into the
// background yet.
constexpr int kStart = 1'700'000'000;

class Root : public mw::Component {};

// A city loaded and set up, as the city load leaves it before its first foreground.
class BackgroundForegroundTest : public SaveStoreTest {
protected:
    // The log file must be written before ReadData loads it. The city starts out paused because
    // the foreground command does nothing otherwise.
    BackgroundForegroundTest() {
        mw::Engine::Reset();
        mw::Time::Reset(kStart);
        files_->WriteText(LogProxy::SAVE_FILE, mw::ToJson(LogData{.userId = 7}));
        log.root = mw::Ref<mw::Component>(&mw::GameObject::Create("root").AddComponent<Root>());
        log.ReadData();
        player.ReadData(std::nullopt);
        player.allProxiesSetup = true;
        player.cityLoaded = true;
        player.isAppPaused = true;
    }
    ~BackgroundForegroundTest() override {
        TSequence::KillAll();
        mw::Engine::Reset();
    }
    // Moves the clock alone. No command runs here, so the time counts when the next one reads it.
    static void Pass(int seconds) { mw::Time::BeginFrame(0, mw::Time::UnixNow() + seconds); }
    static std::vector<std::string> Lines(const std::string& action) { return ServerLogLines(action); }

    LogProxy& log = LogProxy::instance();
    PlayerProxy& player = PlayerProxy::instance();
};

TEST_F(BackgroundForegroundTest, EachGuardWritesItsLineAndChangesNothing) {
    struct Case {
        bool setup;
        bool paused;
        bool loaded;
        std::vector<std::string> errors;
    };
    const std::string notSetUp = "CityGoesIntoBackgroundCmd wont continue because app did not setup";
    const std::string away = "CityGoesIntoBackgroundCmd wont continue because app was already in background";
    const std::string notLoaded = "CityGoesIntoBackgroundCmd city not loaded, cant continue";
    // The setup and pause guards are both checked before the command gives up, so the first case
    // writes two lines, in that order.
    for (const auto& c : {Case{false, true, true, {notSetUp, away}}, Case{false, false, true, {notSetUp}},
                          Case{true, true, true, {away}}, Case{true, false, false, {notLoaded}}}) {
        player.allProxiesSetup = c.setup;
        player.isAppPaused = c.paused;
        player.cityLoaded = c.loaded;
        // The list keeps growing between runs, so each case starts it afresh.
        problems.clear();
        CityGoesIntoBackgroundCmd().Run(true);
        EXPECT_EQ(problems, c.errors);
        EXPECT_EQ(player.isAppPaused, c.paused);
        EXPECT_EQ(player.GetCityPlayerData()->timestampCityGoesIntoBackground, 0);
    }
}

TEST_F(BackgroundForegroundTest, TheFirstBackgroundCountsTheSecondsFromTheFirstForeground) {
    CityGoesIntoForegroundCmd().Run();  // the end of the city load
    EXPECT_FALSE(player.isAppPaused);
    EXPECT_EQ(log.appWentIntoForegroundTimestamp, kStart);
    EXPECT_EQ(Lines("boot").size(), 1u);
    Pass(90);
    CityGoesIntoBackgroundCmd().Run(true);
    // The 90 is the time from the foreground at kStart to this pause at kStart + 90.
    EXPECT_EQ(Lines("background"), (std::vector<std::string>{"background;1;90>"}));
    EXPECT_TRUE(player.isAppPaused);
    EXPECT_EQ(player.GetCityPlayerData()->timestampCityGoesIntoBackground, kStart + 90);
    EXPECT_FALSE(player.dirty);  // saved at once, not staged

    problems.clear();
    CityGoesIntoBackgroundCmd().Run(false);  // a second pause without a resume
    EXPECT_EQ(
        problems,
        (std::vector<std::string>{"CityGoesIntoBackgroundCmd wont continue because app was already in background"}));
    EXPECT_EQ(Lines("background").size(), 1u);
}

TEST_F(BackgroundForegroundTest, AFirstVisitBooksNoIdleSecondsAndBootIsLoggedOnce) {
    CityGoesIntoForegroundCmd().Run();  // a new city: away since 1970, cut to the maximum idle time
    const auto* city = player.GetCityPlayerData();
    EXPECT_EQ(city->idleCashToCollectSecPassed, 0);
    EXPECT_EQ(city->idleCashToCollect, 0);

    // Without this pause the next foreground would return early and prove nothing about the boot
    // line.
    CityGoesIntoBackgroundCmd().Run(true);
    Pass(3600);
    CityGoesIntoForegroundCmd().Run();
    EXPECT_EQ(Lines("boot").size(), 1u);
    CityGoesIntoForegroundCmd().Run();  // already in the foreground: nothing
    EXPECT_FALSE(player.isAppPaused);
}

}  // namespace
}  // namespace Vornhollow
