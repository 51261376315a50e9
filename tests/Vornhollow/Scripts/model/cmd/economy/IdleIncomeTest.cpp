/*
 * Follows idle income from the time away, through the pending cash in the city record, to the
 * player's balance. Coming back to the foreground turns the absence into pending cash and queues
 * the collect popup; closing that popup, or running the collect command, pays it out and clears
 * it. The clock is fixed at one start time and absences are counted back from it, so the sums are
 * exact. The proxies are singletons that keep their state between tests, so the fixture resets
 * them before and after each one.
 */
#include <string>
#include <vector>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/economy/CollectIdleCashCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/CityGoesIntoForegroundCmd.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/model/vo/LogData.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/popups/economy/CollectIdleCashPopup.h"
#include "Vornhollow/ServerLogLines.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Records.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// Idle income from the time away to the pending cash, and its collection, with the popup built from its screen file.
namespace Vornhollow {
namespace {

constexpr int kStart = 1'700'000'000;
constexpr int kHour = 3600;
// 600 a minute is 10 a second, so the expected cash is ten times the seconds that count.
constexpr float kRatePerMin = 600;

// An empty component that only serves as the root object the log is given.
class Root : public mw::Component {};

class IdleIncomeTest : public SaveStoreTest {
protected:
    IdleIncomeTest() {
        mw::Engine::Reset();
        mw::Time::Reset(kStart);
        DefaultPopup::modalPopup = {};
        CollectIdleCashPopup::instance = {};
        // The log's save must exist before ReadData is called, so that the log starts with this
        // user.
        files_->WriteText(LogProxy::SAVE_FILE, mw::ToJson(LogData{.userId = 7}));
        log.root = mw::Ref<mw::Component>(&mw::GameObject::Create("root").AddComponent<Root>());
        log.ReadData();
        NewCity(kRatePerMin);
        screen.ExecuteWhenNoPopupIsPresent.clear();
    }
    ~IdleIncomeTest() override {
        DefaultPopup::modalPopup = {};
        CollectIdleCashPopup::instance = {};
        screen.ExecuteWhenNoPopupIsPresent.clear();
        // Sequences still running are stopped before the engine is reset, so that none goes on
        // into the next test.
        TSequence::KillAll();
        mw::Engine::Reset();
    }
    // Reading without a save gives a new player and new boosters. The rate has to be set last,
    // since it goes into the city record that the read has just put in place.
    void NewCity(float ratePerMin) {
        player.ReadData(std::nullopt);
        player.allProxiesSetup = true;
        player.cityLoaded = true;
        boosters.ReadData(0, std::nullopt);
        city().idleSoftCurrency = ratePerMin;
    }
    // Looked up on each call, so it leads to the current record even after NewCity has read the
    // player again.
    CityPlayerData& city() { return *player.GetCityPlayerData(); }
    // The city left `seconds` ago comes back.
    void ComeBackAfter(int seconds) {
        // Moves the departure back instead of moving the clock forward. The pause flag is set
        // every time, so a test can come back more than once.
        city().timestampCityGoesIntoBackground = kStart - seconds;
        player.isAppPaused = true;
        CityGoesIntoForegroundCmd().Run();
    }
    CollectIdleCashPopup& BuildPopup() {
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        mw::Engine::Frame(1.0 / 30, 0, 0, 0);
        mw::Time::BeginFrame(0, kStart);  // the frame ran on a clock of its own
        return *CollectIdleCashPopup::instance;
    }
    static std::vector<std::string> Lines(const std::string& action) { return ServerLogLines(action); }

    LogProxy& log = LogProxy::instance();
    PlayerProxy& player = PlayerProxy::instance();
    CashBoosterProxy& boosters = CashBoosterProxy::instance();
    ScreenProxy& screen = ScreenProxy::instance();
};

TEST_F(IdleIncomeTest, TheTimeAwayUpToTheMaximumPaysTheRateWithTheBoostersOfThatTime) {
    // The time counted is capped at three hours, or at the bank if there is one: ten hours away
    // give 10,800 seconds and 108,000, and a six-hour bank gives 21,600 seconds and 216,000.
    // Boosters count only while they ran: x4 for the first of three hours gives (4 * 3600 + 7200)
    // * 10 = 216,000. Below a minute nothing is booked, but 61 seconds count in full.
    struct Case {
        const char* what;
        int awaySec;
        int bank;
        float rate;
        int boosterId;  // running from the start of the absence for `boosterSec`
        int boosterSec;
        float cash;
        int seconds;
    } const cases[] = {
        {"under a minute", 59, 0, kRatePerMin, 0, 0, 0, 0},
        {"just over a minute", 61, 0, kRatePerMin, 0, 0, 610, 61},
        {"cut to three hours", 10 * kHour, 0, kRatePerMin, 0, 0, 108000, 10800},
        {"a bank of six hours", 10 * kHour, 6 * kHour, kRatePerMin, 0, 0, 216000, 21600},
        {"x4 for the first hour", 3 * kHour, 0, kRatePerMin, 3, kHour, 10 * (4 * 3600 + 7200), 10800},
        {"the video booster throughout", 3 * kHour, 0, kRatePerMin, 1, 3 * kHour, 2 * 108000, 10800},
        // A city that earns nothing books no seconds, which would otherwise use up the bank when collected.
        {"a first visit", 3 * kHour, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        NewCity(c.rate);
        city().addIdleCashTimeSec = c.bank;
        // An id of 0 means no booster. The data must be fetched after NewCity, which reads the
        // boosters again.
        if (c.boosterId) {
            auto* data = boosters.GetDataById(c.boosterId);
            data->startTimestamp = kStart - c.awaySec;
            data->completedTimestamp = kStart - c.awaySec + c.boosterSec;
        }
        ComeBackAfter(c.awaySec);
        EXPECT_FLOAT_EQ(city().idleCashToCollect, c.cash) << c.what;
        EXPECT_EQ(city().idleCashToCollectSecPassed, c.seconds) << c.what;

        // A new player may already hold cash, so the gain is compared and not the balance.
        const float before = player.SoftCurrency();
        CollectIdleCashCmd().RunWithSC();
        EXPECT_FLOAT_EQ(player.SoftCurrency() - before, c.cash) << c.what;
        // Collecting uses up the bank by the seconds paid: 21,600 - 21,600 leaves 0. Without a
        // bank the difference would be negative, and it stops at 0.
        EXPECT_EQ(city().addIdleCashTimeSec, std::max(0, c.bank - c.seconds)) << c.what;
        EXPECT_EQ(city().idleCashToCollect, 0) << c.what;
    }
}

TEST_F(IdleIncomeTest, CashToCollectQueuesThePopupOnce) {
    auto& popup = BuildPopup();
    ComeBackAfter(59);
    EXPECT_TRUE(screen.ExecuteWhenNoPopupIsPresent.empty());
    ComeBackAfter(61);
    EXPECT_FLOAT_EQ(player.GetIdleCashToCollect(), 610);
    // Another 120 seconds add 1,200 to the 610 still pending. The queue keeps its single entry,
    // which shows the total when it runs.
    ComeBackAfter(120);
    ASSERT_EQ(screen.ExecuteWhenNoPopupIsPresent.size(), 1u);
    EXPECT_FLOAT_EQ(player.GetIdleCashToCollect(), 610 + 1200);

    // The queued function is copied and called by hand, in place of the screen running it when no
    // popup is open. It reads the pending cash when it runs, so the popup shows 610 + 1,200 and
    // not the sum from when it was queued.
    const auto show = screen.ExecuteWhenNoPopupIsPresent.front();
    show();
    EXPECT_EQ(DefaultPopup::modalPopup, &popup);
    EXPECT_EQ(popup.incomeValueText->text(), "$1,810");
    EXPECT_EQ(Lines("showidlecashpopup"), std::vector<std::string>{"showidlecashpopup;3;1810>"});
}

TEST_F(IdleIncomeTest, ClosingTheCollectPopupCollectsOnceAndWritesThePlayerFileAtOnce) {
    auto& popup = BuildPopup();
    city().idleCashToCollect = 5000;
    city().idleCashToCollectSecPassed = 600;
    const float before = player.SoftCurrency();
    popup.Show();
    // Closing is itself a way to collect; no separate command is run here.
    popup.OnCloseButton();
    EXPECT_FLOAT_EQ(player.SoftCurrency(), before + 5000);
    EXPECT_EQ(Lines("collectidlecash1"), std::vector<std::string>{"collectidlecash1;5000>"});
    EXPECT_FALSE(player.dirty);
    EXPECT_FALSE(popup.content->activeSelf());

    // The second round starts with nothing pending, so neither the balance nor the number of log
    // lines may change.
    popup.Show();
    popup.OnCloseButton();  // nothing pending any more
    EXPECT_FLOAT_EQ(player.SoftCurrency(), before + 5000);
    EXPECT_EQ(Lines("collectidlecash1").size(), 1u);
}

TEST_F(IdleIncomeTest, DoublingForGemsTakesTheGemsOrShakesAndKeepsThePendingCash) {
    auto& popup = BuildPopup();
    city().idleCashToCollect = 5000;
    // Doubling costs 2 gems, so one is not enough. The popup has to stay open with the cash still
    // pending, so that the player can choose another way to collect.
    player.playerData->hardCurrency = 1;
    popup.Show();
    const float before = player.SoftCurrency();
    popup.OnCollectDoubleButtonHc();
    EXPECT_TRUE(popup.content->activeSelf());
    EXPECT_FLOAT_EQ(player.GetIdleCashToCollect(), 5000);
    // Run without the popup, to show that the command checks the price itself and does not rely on
    // the button.
    CollectIdleCashCmd().RunWithHC();  // the command refuses too
    EXPECT_FLOAT_EQ(player.GetIdleCashToCollect(), 5000);

    // 3 - 2 leaves 1 gem, and the 5,000 pending are paid twice.
    player.playerData->hardCurrency = 3;
    popup.OnCollectDoubleButtonHc();
    EXPECT_EQ(player.HardCurrency(), 1);
    EXPECT_FLOAT_EQ(player.SoftCurrency(), before + 10000);
    EXPECT_EQ(Lines("collectidlecash2"), std::vector<std::string>{"collectidlecash2;10000>"});
    EXPECT_FALSE(popup.content->activeSelf());
    EXPECT_FLOAT_EQ(player.SoftCurrency(), before + 10000) << "hiding for the double does not collect again";
}

TEST_F(IdleIncomeTest, WithoutAVideoTheVideoButtonOnlyShakes) {
    auto& popup = BuildPopup();
    city().idleCashToCollect = 5000;
    popup.Show();
    // No video is ready in this test, so the press must neither pay nor close the popup.
    popup.OnCollectDoubleButtonVid();
    EXPECT_TRUE(popup.content->activeSelf());
    EXPECT_FLOAT_EQ(player.GetIdleCashToCollect(), 5000);
}

TEST_F(IdleIncomeTest, TheGemDoubleRowShowsForLargeSumsOnlyAndTheGemBonusWhenDue) {
    auto& popup = BuildPopup();
    // Measures anew on each call, so it can follow the layout as the popup is shown with and
    // without the row.
    const auto height = [&] { return popup.innerPopup->GetComponent<mw::RectTransform>()->sizeDelta.y; };
    player.GetAbTestData()->highDoubleIncomeWithVids = 1;
    // One below the limit of 10,000,000, at which the row for gems appears. Without the row the
    // popup takes its lower height.
    city().idleCashToCollect = 9'999'999;
    popup.Show();
    EXPECT_FALSE(popup.doubleGemsButtonRow->activeSelf());
    EXPECT_FALSE(popup.orText->gameObject().activeSelf());
    EXPECT_EQ(height(), popup.heightWithoutGemDouble);
    EXPECT_FALSE(popup.gemBoostRow->activeSelf());
    popup.OnCloseButton();

    city().idleCashToCollect = 10'000'000;
    // One second before the fixed clock, so the gem bonus is already due when the popup opens.
    player.playerData->timestamp7DaysOfflineReward = kStart - 1;
    popup.Show();
    EXPECT_TRUE(popup.doubleGemsButtonRow->activeSelf());
    EXPECT_TRUE(popup.orText->gameObject().activeSelf());
    EXPECT_EQ(popup.doubleForGemsButtonText->text(), "2");
    EXPECT_EQ(height(), popup.heightWithGemDouble);
    EXPECT_TRUE(popup.gemBoostRow->activeSelf());
    EXPECT_EQ(popup.gemsValueText->text(), "+20");

    // Closing collects the pending cash, so the same large sum has to be set again. Only the test
    // setting differs from the showing before, and with 0 the row stays hidden even at the limit.
    popup.OnCloseButton();
    player.GetAbTestData()->highDoubleIncomeWithVids = 0;
    city().idleCashToCollect = 10'000'000;
    popup.Show();
    EXPECT_FALSE(popup.doubleGemsButtonRow->activeSelf());
}

}  // namespace
}  // namespace Vornhollow
