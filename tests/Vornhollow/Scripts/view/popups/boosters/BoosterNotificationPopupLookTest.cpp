/*
 * Opens the booster notice in its different ways and checks both its layout and which coloured
 * parts are switched on. A test fills the popup from a booster record, lets it settle, takes a
 * snapshot and measures it, then compares texts with the same translation helpers the game uses,
 * so the expectations follow the language of the run. One test goes through the purchase command
 * instead and runs the queued notice by hand. The popup is a shared instance, so a new showing has
 * to switch off what the last one left on.
 */
#include <string>

#include "Vornhollow/PopupLookFixture.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/shop/BuyAndUseRandomCashBoosterCmd.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/model/vo/PlayerData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/PopupBackground.h"
#include "Vornhollow/Scripts/view/popups/boosters/BoosterNotificationPopup.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The booster notice for a received cash booster and for started karma boosters, on the shipped screens and
// languages.
namespace Vornhollow {
namespace {

// Starts from player and cash booster data read without a saved record, so boosters added by one
// test are not expected in the next.
class BoosterNotificationPopupLookTest : public PopupLookTest {
protected:
    void SetUp() override {
        PopupLookTest::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the rest
        // would still run on a stage that was not opened.
        if (IsSkipped()) return;
        // Hides the overlay root, where the scene has one, so that it does not end up in the
        // snapshots.
        if (auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas")) overlays->SetActive(false);
        PlayerProxy::instance().ReadData(std::nullopt);
        CashBoosterProxy::instance().ReadData(0, std::nullopt);
    }
    // Call it after the popup has been shown. Settling comes first because both the snapshot and
    // the measured boxes depend on the finished layout.
    void SettleAndCheck(const std::string& name) {
        auto& popup = *BoosterNotificationPopup::instance;
        Settle(popup);
        Snapshot("BoosterNotificationPopup" + name);
        look::ExpectWhole(*popup.content, *popup.content->FindDeep("Frame"));
        for (auto* button : popup.content->GetComponentsInChildren<mw::Button>())
            look::ExpectTappable(button->gameObject());
    }
    static bool Shown(const mw::Ref<mw::GameObject>& part) { return part->activeSelf(); }
};

// The background marks the notice as a surprise while the icon still tells the kind of booster, so
// the two are checked apart. For record 9 the subtitle is built from "8x" and 10800 seconds, which
// is three hours.
TEST_P(BoosterNotificationPopupLookTest, AReceivedCashBoosterShowsOnTheSurpriseColour) {
    auto& popup = *BoosterNotificationPopup::instance;
    popup.ShowRandomReceived(BoosterDataWrapper(CashBoosterProxy::instance().GetDataById(9)));
    SettleAndCheck("Random");
    EXPECT_EQ(popup.title->text(), Text("booster_random_received"));
    EXPECT_EQ(popup.subTitle->text(),
              PresentationUtil::Trans("booster_cash_mult_time", "8x", PresentationUtil::GetTime(10800)));
    EXPECT_TRUE(Shown(popup.randomBoosterBg));
    EXPECT_TRUE(Shown(popup.doubleIncomeIcon));
    EXPECT_FALSE(Shown(popup.zeroCrimeBg));
    EXPECT_FALSE(Shown(popup.zeroCrimeIcon));
}

// The notice waits until no other popup is open, and then shows the booster that was drawn.
TEST_P(BoosterNotificationPopupLookTest, ABoughtRandomBoosterIsAnnouncedOnceThePopupsAreClosed) {
    auto& queue = ScreenProxy::instance().ExecuteWhenNoPopupIsPresent;
    // The queue lives in the shared proxy. Emptying it first makes the size of 1 below count this
    // purchase alone.
    queue.clear();
    PlayerProxy::instance().playerData->hardCurrency = 10;
    BuyAndUseRandomCashBoosterCmd().Run();
    ASSERT_EQ(queue.size(), 1u);
    auto& popup = *BoosterNotificationPopup::instance;
    EXPECT_FALSE(popup.content->activeSelf());
    // Copies the callback before the queue is cleared, since clearing destroys the stored one.
    // With the queue empty again, the call also starts as if nothing else were waiting.
    const auto run = queue.front();
    queue.clear();
    run();
    EXPECT_TRUE(popup.content->activeSelf());
    EXPECT_EQ(popup.title->text(), Text("booster_random_received"));
    // Both pointers are checked with a fatal assertion, because the next line reads through the
    // data.
    ASSERT_TRUE(popup.data && popup.data->cashBoosterData);
    EXPECT_EQ(popup.data->Quantity(), 1);
}

// Shows three notices in a row without hiding the popup in between, so parts left over from the
// previous booster would be caught.
TEST_P(BoosterNotificationPopupLookTest, AStartedKarmaBoosterShowsItsOwnColourAndName) {
    auto& popup = *BoosterNotificationPopup::instance;
    auto& player = PlayerProxy::instance();
    popup.Show(BoosterDataWrapper(player.AddKarmaBoosters(PlayerReward::KARMA_ZERO_CRIME, 2)), 2);
    SettleAndCheck("ZeroCrime");
    EXPECT_EQ(popup.title->text(), Text("booster_activated"));
    // Two boosters were added, so the expected text covers twice the ticks of one.
    EXPECT_EQ(popup.subTitle->text(), *PresentationUtil::GetKarmaBoosterDesc(
                                          PlayerReward::KARMA_ZERO_CRIME,
                                          2 * BoosterData::GetKarmaBoosterTicks(PlayerReward::KARMA_ZERO_CRIME)));
    EXPECT_TRUE(Shown(popup.zeroCrimeBg));
    EXPECT_FALSE(Shown(popup.randomBoosterBg));
    EXPECT_FALSE(Shown(popup.doubleIncomeBg));
    EXPECT_EQ(popup.zeroCrimeIcon->GetComponentInChildren<mw::Label>()->text(),
              *PresentationUtil::GetKarmaBoosterTitle(PlayerReward::KARMA_ZERO_CRIME));

    // A helper says so, and a received karma booster keeps its icon but not its colour.
    popup.Show(BoosterDataWrapper(player.AddKarmaBoosters(PlayerReward::KARMA_MINION_BUILDER, 1)), 1);
    SettleAndCheck("Helper");
    EXPECT_EQ(popup.title->text(), Text("helper_activated"));
    EXPECT_TRUE(Shown(popup.minionBuilderBg));
    EXPECT_FALSE(Shown(popup.zeroCrimeBg));
    // The record still exists from the first step of this test. Shown as a received booster it
    // takes the surprise background, so the icon stays on while its own colour goes off.
    popup.ShowRandomReceived(BoosterDataWrapper(player.GetKarmaBooster(PlayerReward::KARMA_ZERO_CRIME)));
    EXPECT_TRUE(Shown(popup.zeroCrimeIcon));
    EXPECT_FALSE(Shown(popup.zeroCrimeBg));
    EXPECT_TRUE(Shown(popup.randomBoosterBg));
}

// Six cases for each test: English upright and sideways, the other languages upright, and German
// with the notch insets. The names are made of language and size, and gtest needs them to be
// unique, so a second entry with the same pair would clash.
INSTANTIATE_TEST_SUITE_P(Screens, BoosterNotificationPopupLookTest,
                         testing::Values(look::Look{720, 1280, 0, 0, "en"}, look::Look{1280, 720, 0, 0, "en"},
                                         look::Look{720, 1280, 0, 0, "ru"}, look::Look{1080, 2400, 120, 60, "de"},
                                         look::Look{720, 1280, 0, 0, "fr"}, look::Look{720, 1280, 0, 0, "es"}),
                         look::Name);

}  // namespace
}  // namespace Vornhollow
