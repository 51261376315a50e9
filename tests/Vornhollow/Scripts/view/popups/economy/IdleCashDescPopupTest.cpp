/*
 * Checks the idle-income information popups against the real screen files, with a held clock and a
 * player whose income and mood are known numbers. The fixture builds the popup canvas for each
 * test and reloads the player and booster singletons; a test then opens a popup, reads its fields
 * directly and changes the player, the bar or the clock before looking again. Popups, player and
 * boosters are all reached through static instances, so setup and teardown have to clear what an
 * earlier test left there.
 */
#include <string>
#include <vector>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/IdleCashSmiley.h"
#include "Vornhollow/Scripts/view/common/IdleTimeProgressBar.h"
#include "Vornhollow/Scripts/view/popups/economy/IdleCashDescGemsPopup.h"
#include "Vornhollow/Scripts/view/popups/economy/IdleCashDescPopup.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFiles.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// The idle-income information popups and their bar, built from their screen files.
namespace Vornhollow {
namespace {

constexpr int kStart = 1'700'000'000;

class IdleCashDescPopupTest : public SaveStoreTest {
protected:
    IdleCashDescPopupTest() {
        mw::Engine::Reset();
        mw::Screen::Set(720, 1280);
        DefaultPopup::modalPopup = {};
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        Frame();
        player.ReadData(std::nullopt);
        boosters.ReadData(0, std::nullopt);
        // Set after ReadData so that loading cannot replace them. Mood level 1 stands for the
        // second of the four mood cells, counted from 0.
        player.GetCityPlayerData()->idleSoftCurrency = 600;
        player.currentSatisfactionLevel = 1;
    }
    ~IdleCashDescPopupTest() override {
        // The modal popup and the sequences are static state that may still refer to scene
        // objects, so both are dropped before the engine is reset.
        DefaultPopup::modalPopup = {};
        TSequence::KillAll();
        mw::Engine::Reset();
    }
    // A frame, with the wall clock held at the start.
    static void Frame() {
        mw::Engine::Frame(1.0 / 30, 0, 720, 1280);
        // Comes after the engine's frame, so the test goes on at kStart whatever time that frame
        // set.
        mw::Time::BeginFrame(0, kStart);
    }
    std::string VideoButton() const {
        // Folds visibility and title into one string, so a stale title on a hidden button cannot
        // pass for an offer.
        auto& popup = *IdleCashDescPopup::instance;
        return popup.videoButton->activeSelf() ? popup.videoButtonTitle->text() : "hidden";
    }

    PlayerProxy& player = PlayerProxy::instance();
    CashBoosterProxy& boosters = CashBoosterProxy::instance();
};

TEST_F(IdleCashDescPopupTest, TheVideoButtonOffersTheNextTierUntilTheLast) {
    auto& popup = *IdleCashDescPopup::instance;
    popup.Show();
    EXPECT_EQ(VideoButton(), "+" + PresentationUtil::GetTime(3 * 3600));
    // Ten a second is the 600 of the fixture divided by 60; over the first limit of 10800 seconds
    // that makes 108000.
    EXPECT_EQ(popup.idleCashValue->text(), PresentationUtil::Abbriviate(10 * 10800));

    player.ApplyIdleCashTimeBooster();
    popup.Show();
    EXPECT_EQ(VideoButton(), "+" + PresentationUtil::GetTime(6 * 3600));
    // Each step doubles the limit: 3 hours, then 6, 12 and 24. The offer is the difference to the
    // next tier, so at 6 hours it reads 6 more, and at 24 there is none left.
    player.ApplyIdleCashTimeBooster();
    player.ApplyIdleCashTimeBooster();
    popup.Show();
    EXPECT_EQ(player.GetMaxIdleSec(), 24 * 3600);
    EXPECT_EQ(VideoButton(), "hidden");
}

TEST_F(IdleCashDescPopupTest, TheMoodCellsShowTheirMultipliersAndFrameTheMoodNow) {
    auto& popup = *IdleCashDescPopup::instance;
    popup.Show();
    std::vector<std::string> titles;
    std::vector<bool> framed;
    for (const auto& cell : popup.smileys) {
        titles.push_back(cell->title->text());
        framed.push_back(cell->highlightBorder->activeSelf());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"x0.6", "x0.8", "x1", "x1.2"}));
    EXPECT_EQ(framed, (std::vector<bool>{false, true, false, false}));

    auto& gems = *IdleCashDescGemsPopup::instance;
    gems.Show();
    EXPECT_EQ(gems.smileys.front()->title->text(), "0.6x");
}

TEST_F(IdleCashDescPopupTest, TheBarDrawsOnlyWhatChangedAndFillsToTheShareOfADay) {
    auto& popup = *IdleCashDescPopup::instance;
    popup.Show();
    auto& bar = *popup.idleTimerProgressBar;
    EXPECT_FALSE(bar.frameWaited) << "the first fill waits for the layout";
    // The share of the track, inside its padding of 10 a side, that the bar leaves free on the right.
    const auto filled = [&](const mw::Ref<mw::GameObject>& part) {
        // The right offset is negative and includes the padding. With a width of 420 the inner
        // track is 400, and an offset of -360 gives 1 - (360 - 10) / 400 = 0.125, which is 3 hours
        // of 24.
        const float inner = bar.GetWidth() - 20;
        return 1 - (-part->GetComponent<mw::RectTransform>()->offsetMax().x - 10) / inner;
    };
    Frame();
    EXPECT_NEAR(filled(bar.progressBarCurrent), 0.125f, 0.01f);
    EXPECT_NEAR(filled(bar.progressBarNext), 0.25f, 0.01f);
    EXPECT_FALSE(bar.gemIcon->activeSelf());

    // A planted text shows whether the bar redraws: it survives only if the update is skipped.
    bar.timeText->SetText("changed");
    bar.UpdateIdleTime();  // the same tier and time: nothing is drawn
    EXPECT_EQ(bar.timeText->text(), "changed");

    bar.UpdateValues(3, 86400);
    Frame();
    EXPECT_NEAR(filled(bar.progressBarCurrent), 1, 0.01f);
    EXPECT_TRUE(bar.gemIcon->activeSelf());
    EXPECT_TRUE(mw::Tweens::IsTweening(bar)) << "the next tier blinks";
    popup.OnCloseButton();
    EXPECT_FALSE(mw::Tweens::IsTweening(bar));
}

TEST_F(IdleCashDescPopupTest, TheDoubleCashRowCountsDownWhileTheVideoBoosterRuns) {
    auto& gems = *IdleCashDescGemsPopup::instance;
    gems.Show();
    EXPECT_FALSE(gems.doubleCashRow->activeSelf());
    gems.OnCloseButton();

    auto& video = *boosters.GetDataById(CashBoosterProxy::VIDEO_BOOSTER_ID);
    video.startTimestamp = kStart;
    video.completedTimestamp = kStart + 90;
    gems.Show();
    EXPECT_TRUE(gems.doubleCashRow->activeSelf());
    EXPECT_EQ(gems.doubleCashValue->text(), PresentationUtil::GetTime(90));
    // The clock is moved directly because Frame() would put it back to kStart. At exactly the
    // completion time nothing remains, so the row has to go.
    mw::Time::BeginFrame(0, kStart + 90);
    gems.OnTick(EventData());
    EXPECT_FALSE(gems.doubleCashRow->activeSelf());
}

}  // namespace
}  // namespace Vornhollow
