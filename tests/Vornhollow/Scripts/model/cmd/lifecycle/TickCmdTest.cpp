/*
 * Covers the work TickCmd and its neighbours spread over time: actions waiting for a moment
 * without a popup, staged saves, and the minion minutes credited for time away. Waiting actions
 * sit in the ScreenProxy singleton and run at most one per tick. Staged saves advance through
 * TSequence, which Run updates after each frame. Actions and fake models append to log_, so one
 * string shows both what ran and in which order.
 */
#include <string>
#include <vector>

#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CatchUpTicksCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/SaveFilesTickCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"

namespace Vornhollow {
namespace {

class TickCmdTest : public mw::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Sequences are global and outlive a fixture, so they are killed here and in TearDown; a
        // step left over would write into another case.
        TSequence::KillAll();
        auto& camera = mw::GameObject::Create("Main Camera");
        screen_.mainCamera = mw::Ref<mw::Camera>(&camera.AddComponent<mw::Camera>());
        // The queued actions capture the fixture, so none may survive from an earlier case.
        screen_.ExecuteWhenNoPopupIsPresent.clear();
    }
    void TearDown() override {
        TSequence::KillAll();
        SceneTest::TearDown();
    }
    void Run(float seconds) {
        for (int i = 0; i < test::FramesIn(seconds); ++i) {
            Frames();
            TSequence::Update();
        }
    }

    ScreenProxy& screen_ = ScreenProxy::instance();
    std::string log_;
};

TEST_F(TickCmdTest, EachTickRunsTheOldestWaitingActionWhileTheMainCameraIsOn) {
    screen_.AddExecuteWhenNoPopupIsPresent([this] { log_ += "A"; });
    screen_.AddExecuteWhenNoPopupIsPresent([this] { log_ += "B"; });
    TickCmd tick;
    screen_.DeactivateMainCam();  // a ride: nothing runs, even without a popup
    tick.Run();
    EXPECT_EQ(log_, "");
    screen_.ActivateMainCam();
    tick.Run();
    EXPECT_EQ(log_, "A");
    tick.Run();
    // By now the queue is empty, and a tick with nothing waiting does nothing.
    tick.Run();
    EXPECT_EQ(log_, "AB");
    EXPECT_TRUE(screen_.ExecuteWhenNoPopupIsPresent.empty());
}

TEST_F(TickCmdTest, AnActionMayQueueAnotherForALaterTick) {
    screen_.AddExecuteWhenNoPopupIsPresent([this] {
        log_ += "A";
        // Queued while the tick is running its action; B must not run in that same tick.
        screen_.AddExecuteWhenNoPopupIsPresent([this] { log_ += "B"; });
    });
    TickCmd tick;
    tick.Run();
    EXPECT_EQ(log_, "A");
    tick.Run();
    EXPECT_EQ(log_, "AB");
}

// A model whose save only appends its name to the shared log and clears dirty. The log is held by
// reference and must outlive the model.
class Saved : public DefaultProxy {
public:
    Saved(std::string name, std::string& log) : name_(std::move(name)), log_(log) {}
    void Renew() override { dirty = false; }
    void SaveDataImmediately() override {
        log_ += name_;
        dirty = false;
    }

private:
    std::string name_;
    std::string& log_;
};

TEST_F(TickCmdTest, StagingWritesTheModelsDirtyThenOneByOne) {
    Saved first("1", log_), clean("2", log_), second("3", log_), later("4", log_), early("5", log_);
    first.SetDirty();
    second.SetDirty();
    early.SetDirty();
    // A null entry is allowed, and neither it nor the clean model takes up a step: otherwise "3"
    // could not follow "1" as soon as it does below.
    std::vector<DefaultProxy*> models{&first, nullptr, &clean, &early, &second, &later};
    SaveFilesTickCmd().Stage(models);
    early.SaveDataImmediately();  // written by another path meanwhile: its step finds it clean
    // Drops the "5" that the direct save just wrote, leaving only what the staged steps write.
    log_.clear();
    later.SetDirty();  // dirty after the staging: it waits for the next one
    Run(2 / 30.0f);
    EXPECT_EQ(log_, "");
    Run(2 / 30.0f);  // 0.13 s
    EXPECT_EQ(log_, "1");
    Run(4 / 30.0f);  // 0.27 s: the step of the model written meanwhile finds it clean
    EXPECT_EQ(log_, "1");
    // The timings fit one step per 0.1 s: "1" at 0.1, the idle step at 0.2, "3" at 0.3. The model
    // saved meanwhile keeps its slot, or "3" would already have shown at 0.27.
    Run(3 / 30.0f);  // 0.37 s
    EXPECT_EQ(log_, "13");
    Run(1);
    EXPECT_EQ(log_, "13");
    EXPECT_TRUE(later.dirty);
}

TEST_F(TickCmdTest, MinionsBuildOneElementPerMinuteOfBoosterTimeAway) {
    const int away = 1'000'000;
    BoosterData endedAfterTenMinutes;
    endedAfterTenMinutes.completeTimestamp = away + 10 * 60;
    BoosterData stillRunning;
    stillRunning.completeTimestamp = away + 3600;
    BoosterData none;
    struct Case {
        const BoosterData* booster;
        int now;
        int minutes;
    };
    // Only time covered by both the booster and the absence counts, in whole minutes. A booster
    // ending after 600 s gives 10 although 1800 s passed; one still running gives 1859 / 60 = 30,
    // rounded down. A default booster or a null pointer gives 0.
    for (const auto& c : {Case{&endedAfterTenMinutes, away + 30 * 60, 10}, Case{&stillRunning, away + 30 * 60 + 59, 30},
                          Case{&none, away + 600, 0}, Case{nullptr, away + 600, 0}})
        EXPECT_EQ(CatchUpTicksCmd::MinionMinutes(c.booster, away, c.now), c.minutes) << c.now - away;
}

}  // namespace
}  // namespace Vornhollow
