/*
 * Opens the idle-income popups with their optional rows filled and checks that the layout holds on
 * several screen sizes and languages. Setup gives the player a large income and a content mood,
 * each test adds the state that brings out further rows, then shows the popup, lets it settle,
 * takes a snapshot and measures it. State has to be in place before Show, and the measuring has to
 * wait for Settle.
 */
#include <string>

#include "Vornhollow/PopupLookFixture.h"
#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/PopupBackground.h"
#include "Vornhollow/Scripts/view/common/IdleCashSmiley.h"
#include "Vornhollow/Scripts/view/common/IdleTimeProgressBar.h"
#include "Vornhollow/Scripts/view/popups/economy/CollectIdleCashPopup.h"
#include "Vornhollow/Scripts/view/popups/economy/IdleCashDescGemsPopup.h"
#include "Vornhollow/Scripts/view/popups/economy/IdleCashDescPopup.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

// The idle-income popups with every row shown, on the shipped screens and languages.
namespace Vornhollow {
namespace {

class IdlePopupsLookTest : public PopupLookTest {
protected:
    void SetUp() override {
        PopupLookTest::SetUp();
        // A skip in the base setup only leaves that function, so this one has to stop by itself
        // before it touches a scene that may not be there.
        if (IsSkipped()) return;
        // The closed iris of the overlays would cover the popups.
        if (auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas")) overlays->SetActive(false);
        auto& player = PlayerProxy::instance();
        player.ReadData(std::nullopt);
        CashBoosterProxy::instance().ReadData(0, std::nullopt);
        player.GetCityPlayerData()->idleSoftCurrency = 2'400'000;
        player.currentSatisfactionLevel = 2;
    }
};

TEST_P(IdlePopupsLookTest, TheCollectPopupWithTheGemRowsFits) {
    auto& player = PlayerProxy::instance();
    // Floats of this size lie 8 apart, so 123456789 cannot be held and becomes 123456792. Nine
    // digits make the amount a wide text to fit.
    player.GetCityPlayerData()->idleCashToCollect = 123'456'792;  // as near 123,456,789 as a float comes
    player.GetCityPlayerData()->idleCashToCollectSecPassed = 10800;
    player.GetAbTestData()->highDoubleIncomeWithVids = 1;
    player.playerData->timestamp7DaysOfflineReward = TimeUtil::CurrentSec() - 60;
    auto& popup = *CollectIdleCashPopup::instance;
    popup.Show();
    Settle(popup);
    Snapshot("CollectIdleCashPopup");
    look::ExpectWhole(*popup.content, *popup.innerPopup);
    // Goes through the buttons found under the content, so one added to the screen later is
    // checked without a change here.
    for (auto* button : popup.content->GetComponentsInChildren<mw::Button>())
        look::ExpectTappable(button->gameObject());
}

TEST_P(IdlePopupsLookTest, TheInformationPopupsFit) {
    auto& info = *IdleCashDescPopup::instance;
    info.Show();
    Settle(info);
    Snapshot("IdleCashDescPopup");
    look::ExpectWhole(*info.content, *info.content->FindDeep("Frame"));
    look::ExpectTappable(*info.videoButton);
    EXPECT_EQ(info.smileys.size(), 4u);

    auto& booster = *CashBoosterProxy::instance().GetDataById(CashBoosterProxy::VIDEO_BOOSTER_ID);
    // A window of 5400 seconds starting now leaves the booster running for an hour and a half,
    // long enough for its row to stay visible while the popup settles.
    booster.startTimestamp = TimeUtil::CurrentSec();
    booster.completedTimestamp = booster.startTimestamp + 5400;
    auto& gems = *IdleCashDescGemsPopup::instance;
    gems.Show();
    Settle(gems);
    Snapshot("IdleCashDescGemsPopup");
    look::ExpectWhole(*gems.content, *gems.content->FindDeep("Frame"));
}

// Each look runs both tests, 14 cases in all. English and Russian are tried upright and sideways,
// the other languages upright only.
INSTANTIATE_TEST_SUITE_P(Screens, IdlePopupsLookTest,
                         testing::Values(look::Look{720, 1280, 0, 0, "en"}, look::Look{1280, 720, 0, 0, "en"},
                                         look::Look{720, 1280, 0, 0, "ru"}, look::Look{1280, 720, 0, 0, "ru"},
                                         look::Look{1080, 2400, 120, 60, "de"}, look::Look{1080, 2400, 120, 60, "fr"},
                                         look::Look{720, 1280, 0, 0, "es"}),
                         look::Name);

}  // namespace
}  // namespace Vornhollow
