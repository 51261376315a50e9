/*
 * Runs the city commands directly and checks what they leave in the player data, in the screen
 * state and in the events they send. The progress tests first build and buy a small city, because
 * the progress command counts what the building and street proxies hold. The unlock tests write
 * gems or progress straight into the player's records, so they need no buildings at all. The
 * end-screen test lets game time pass after each command, since part of the sequence happens later
 * than the call.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/CollectCityFinishedCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/EndSequenceCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/StopEndSequenceCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/UnlockCityCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/UpdateBuildCityProgressCmd.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/render/Camera.h"

// How far a city is built, the two ways to open the next one, and the end screen of a finished city.
namespace Vornhollow {
namespace {

using test::Seconds;

class CityProgressAndUnlock : public CityTest {
protected:
    /// `buildings` buildings and `elements` street elements, of which the first `owned` and `active` are bought.
    void City(int buildings, int owned, int elements, int active) {
        std::vector<BuildingReferences*> list;
        // Buildings and street elements are numbered separately and both start at 1, so the same
        // uid can stand for one of each. The two activation calls below therefore go to different
        // proxies.
        for (int uid = 1; uid <= buildings; ++uid) list.push_back(&AddBuilding(uid, BuildingOperation::RESIDENTS));
        LoadCity(list);
        for (int uid = 1; uid <= elements; ++uid)
            StreetProxy::instance().AddSE(&AddStreetElement(uid, MapElementType::BENCH));
        auto& buildingsProxy = BuildingProxy::instance();
        for (int uid = 1; uid <= owned; ++uid) buildingsProxy.ActivateBuilding(uid);
        std::vector<int> uids;
        for (int uid = 1; uid <= active; ++uid) uids.push_back(uid);
        StreetProxy::instance().ActivateStreetElements(uids);
    }
    CityPlayerData& Record(int city) { return *player.GetCityPlayerData(city); }

    PlayerProxy& player = PlayerProxy::instance();
};

// One missing item of each kind is allowed for. Plain shares would be 49/50 and 199/200, which
// average 0.9875, but the progress must be exactly 1.
TEST_F(CityProgressAndUnlock, AllButOneOfEachKindIsAFinishedCityAndAnnouncesItOnce) {
    int built = 0;
    player.StartListening(PlayerProxy::EVENT_CITY_BUILT, [&built](const EventData&) { ++built; });
    City(50, 49, 200, 199);
    UpdateBuildCityProgressCmd().Run();
    EXPECT_FLOAT_EQ(Record(0).builtProgress, 1);
    EXPECT_EQ(Record(0).GetBuildProgressPercent(), 100);
    // Nothing was bought between the two runs, so the progress is 1 before and after this one and
    // the counter must stay at 1.
    UpdateBuildCityProgressCmd().Run();
    EXPECT_EQ(built, 1) << "only the step to 100 announces it";
}

TEST_F(CityProgressAndUnlock, NothingBoughtIsNoProgressAndHalfOfOneKindIsAQuarter) {
    City(5, 0, 5, 0);
    UpdateBuildCityProgressCmd().Run();
    EXPECT_EQ(Record(0).GetBuildProgressPercent(), 0);
    // With one item of five forgiven, two buildings count as 2/4, or 0.5. Buildings and street
    // elements weigh half each and no element is bought, so the total is 0.5 / 2 = 0.25.
    for (int uid : {1, 2}) BuildingProxy::instance().ActivateBuilding(uid);
    UpdateBuildCityProgressCmd().Run();
    EXPECT_FLOAT_EQ(Record(0).builtProgress, 0.25f);
}

TEST_F(CityProgressAndUnlock, GemsOpenACityAtItsPriceAndNeverSwitchToIt) {
    // One gem below the price, so a refusal here also shows that a failed attempt takes nothing.
    player.playerData->hardCurrency = 19;
    UnlockCityCmd().RunByCurrency(2);
    EXPECT_TRUE(Record(2).isLocked) << "city 2 costs 20 gems";
    EXPECT_EQ(player.HardCurrency(), 19);

    // No city has the index -1, so the 2 expected below can come only from the event's data.
    int unlocked = -1;
    player.StartListening(PlayerProxy::EVENT_CITY_UNLOCKED,
                          [&unlocked](const EventData& ed) { unlocked = ed.DataInt(); });
    // More than the price, to tell paying 20 apart from emptying the balance: 25 - 20 leaves 5.
    player.playerData->hardCurrency = 25;
    UnlockCityCmd().RunByCurrency(2);
    EXPECT_FALSE(Record(2).isLocked);
    EXPECT_EQ(unlocked, 2);
    EXPECT_EQ(player.HardCurrency(), 5);
    EXPECT_EQ(player.GetCityIndex(), 0);
    EXPECT_TRUE(mw::Services::Get().files->Exists(PlayerProxy::SAVE_FILE)) << "the unlock is written at once";
}

TEST_F(CityProgressAndUnlock, ProgressOpensACityOnlyWhenTheOneBeforeIsFinished) {
    // Progress is written into the records by hand. For city 2 only the record of city 1 counts,
    // so a finished city 0 and then a half-built city 1 both leave it locked.
    Record(0).builtProgress = 1;
    UnlockCityCmd().RunByProgress(2);
    EXPECT_TRUE(Record(2).isLocked) << "city 0 at 100 percent does not open city 2";
    Record(1).builtProgress = 0.5f;
    UnlockCityCmd().RunByProgress(2);
    EXPECT_TRUE(Record(2).isLocked);
    Record(1).builtProgress = 1;
    UnlockCityCmd().RunByProgress(2);
    EXPECT_FALSE(Record(2).isLocked);
}

TEST_F(CityProgressAndUnlock, TheEndScreenTakesTheViewFadesAndGivesItBack) {
    auto& screen = ScreenProxy::instance();
    std::vector<std::string> heard;
    // Each listener holds its own pointer to the event name but shares the one list, so `heard`
    // keeps the order across all four events. Clearing the list later starts a new recording
    // without registering again.
    for (const auto* name : {&ScreenProxy::EVENT_SHOW_ENDSCREEN, &ScreenProxy::EVENT_SWITCH_ENDSCREEN_SPLINE,
                             &ScreenProxy::EVENT_HIDE_ENDSCREEN, &ScreenProxy::EVENT_HIDE_UI})
        screen.StartListening(*name, [&heard, name](const EventData&) { heard.push_back(*name); });

    mw::GameObject& eye = mw::GameObject::Create("Main Camera");
    screen.mainCamera = mw::Ref(&eye.AddComponent<mw::Camera>());

    // The call itself hides the UI and switches the camera object off. The end screen and its
    // spline are announced only as time passes, which is why the list is checked once before and
    // once after the wait.
    EndSequenceCmd().Run(false);
    EXPECT_TRUE(screen.UiIsHidden);
    EXPECT_FALSE(eye.activeSelf());
    EXPECT_EQ(heard, std::vector<std::string>{ScreenProxy::EVENT_HIDE_UI});
    Seconds(1.1f);
    EXPECT_FALSE(screen.IsMovementEnabled());
    EXPECT_EQ(heard, (std::vector<std::string>{ScreenProxy::EVENT_HIDE_UI, ScreenProxy::EVENT_SHOW_ENDSCREEN,
                                               ScreenProxy::EVENT_SWITCH_ENDSCREEN_SPLINE}));

    heard.clear();
    // This run starts while the UI is still hidden from the first one. With true the end screen is
    // shown and then hidden again within the same 1.1 seconds, and no spline switch is sent.
    EndSequenceCmd().Run(true);
    Seconds(1.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{ScreenProxy::EVENT_SHOW_ENDSCREEN, ScreenProxy::EVENT_HIDE_ENDSCREEN}))
        << "the view is already taken: no second hide";
    // Giving the view back also takes time, so the UI, the camera object and the movement are
    // checked a second later.
    StopEndSequenceCmd().Run();
    Seconds(1);
    EXPECT_FALSE(screen.UiIsHidden);
    EXPECT_TRUE(eye.activeSelf());
    EXPECT_TRUE(screen.IsMovementEnabled());
}

TEST_F(CityProgressAndUnlock, TheFinishedCityPaysTenGemsAndMarksIt) {
    // A balance other than zero shows that the reward is added to it and does not replace it: 3 +
    // 10 = 13.
    player.playerData->hardCurrency = 3;
    CollectCityFinishedCmd().Run();
    EXPECT_EQ(player.HardCurrency(), 13);
    EXPECT_TRUE(Record(0).endRewardCollected);
    EXPECT_TRUE(player.dirty);
}

}  // namespace
}  // namespace Vornhollow
