/*
 * Drives the construction alert through the commands that open it and the callbacks of its
 * buttons, then checks the popup and the building record. The fixture loads a small city and
 * builds the popup canvas from test content, so the real alert answers. A test first activates
 * building 1 to give it a record, sets its remaining ticks by hand, opens the alert and presses a
 * button or sends a screen tick. The alert and the modal popup are static references, so they are
 * cleared around each test.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/AlertCantBuildCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/ShowBuildingInProgressPopupCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectBuildingCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/CommonAlertButton.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The alert of a building under construction, on the real popup layer.
namespace Vornhollow {
namespace {

class BuildingInProgress : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        home = &AddBuilding(1, BuildingOperation::RESIDENTS);
        BuildingReferences& other = AddBuilding(2, BuildingOperation::RESIDENTS);
        District& first = AddDistrict("First", 100, 1, {home, &other});
        // Building 3 belongs to the second district and is not passed to LoadCity. It is never
        // activated, yet the last test expects the alert that no home is left, so it must not
        // count as on offer.
        District& locked = AddDistrict("Second", 200, 2, {&AddBuilding(3, BuildingOperation::RESIDENTS)});
        LoadCity({home, &other});
        LoadDistricts({&first, &locked});

        // Cleared before the canvas is built, so that the assertion at the end can only be met by
        // the alert of this canvas and not by one left from an earlier test.
        DefaultPopup::modalPopup = {};
        CommonAlertPopup::instance = {};
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        mw::Engine::Frame(1.0 / 30, 0, 0, 0);
        // A fatal failure here keeps the test body from running, where alert() would dereference
        // an empty reference.
        ASSERT_TRUE(CommonAlertPopup::instance);
    }
    void TearDown() override {
        DefaultPopup::modalPopup = {};
        CommonAlertPopup::instance = {};
        CityTest::TearDown();
    }

    // Needs an active building 1: the result is dereferenced at once, so StartBuilding has to come
    // first.
    BuildingData& record() { return *BuildingProxy::instance().GetActiveBuildingDataByUid(1); }
    // Passing 0 gives a building that is already finished.
    void StartBuilding(int ticksLeft) {
        BuildingProxy::instance().ActivateBuilding(1);
        record().tickLeftToBuild = ticksLeft;
    }
    CommonAlertPopup& alert() { return *CommonAlertPopup::instance; }
    bool AlertShown() { return DefaultPopup::modalPopup == CommonAlertPopup::instance.TryGet(); }
    // Calls the click callback directly, without pointer input. It does not look at whether the
    // button is visible, so the tests check activeSelf themselves.
    static void Press(const mw::Ref<CommonAlertButton>& button) {
        button->GetComponent<mw::Button>()->onClick.Invoke();
    }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingReferences* home = nullptr;
};

TEST_F(BuildingInProgress, ATapOnTheScaffoldingOpensTheAlertAndGemsFinishTheBuilding) {
    StartBuilding(600);
    // Takes away exactly what the player holds, leaving 0 gems for the first press.
    player.ChangeCurrency(-player.HardCurrency(), Currency::HARD);
    SelectBuildingCmd().Run(1);
    ASSERT_TRUE(AlertShown());
    EXPECT_TRUE(alert().buttonHc->gameObject().activeSelf());
    EXPECT_TRUE(alert().buttonVid->gameObject().activeSelf());
    EXPECT_TRUE(alert().timerContainer->activeSelf());

    Press(alert().buttonHc);
    EXPECT_TRUE(AlertShown()) << "too few gems: the alert stays";
    EXPECT_EQ(record().tickLeftToBuild, 600);

    player.ChangeCurrency(1000, Currency::HARD);
    // Read after the gems are added, so the later comparison sees only what finishing cost.
    const int before = player.HardCurrency();
    Press(alert().buttonHc);
    EXPECT_FALSE(AlertShown());
    EXPECT_EQ(record().tickLeftToBuild, 1) << "the next tick finishes it";
    EXPECT_LT(player.HardCurrency(), before);
}

TEST_F(BuildingInProgress, TheVideoButtonHalvesOnlyWhatIsWorthHalving) {
    auto& texts = mw::Translations::Get();
    texts.Clear();
    texts.Add("en", R"({"half_buildtime": "Half", "complete_now": "Now"})", "en.json");
    texts.SetLanguage("en");
    // Sets the remaining time and opens the popup again, because the text is chosen from the
    // record when the command runs. The record must already exist, hence the StartBuilding call
    // before the first use.
    const auto videoText = [&](int ticksLeft) {
        record().tickLeftToBuild = ticksLeft;
        std::make_shared<ShowBuildingInProgressPopupCmd>()->Run(1);
        return alert().buttonVid->buttonText->text();
    };
    StartBuilding(61);
    // 61 is just above the limit and is halved in whole ticks, 61 / 2 = 30. At 60 the button
    // offers to complete at once.
    EXPECT_EQ(videoText(61), "Half (" + PresentationUtil::GetTime(30) + ")");
    EXPECT_EQ(videoText(60), "Now");
    // The translations are shared by the whole process, so the two test texts are removed again.
    texts.Clear();

    Press(alert().buttonVid);
    EXPECT_TRUE(AlertShown()) << "no video ready: the button only shakes";
    // 60 is the value set by the last videoText call; the press has not changed it.
    EXPECT_EQ(record().tickLeftToBuild, 60);
}

TEST_F(BuildingInProgress, TheEndOfTheCountdownClosesTheAlert) {
    StartBuilding(5);
    SelectBuildingCmd().Run(1);
    ASSERT_TRUE(AlertShown());
    // No model tick runs here. The open alert has to notice the finished record when the screen
    // tick event arrives.
    record().tickLeftToBuild = 0;
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    EXPECT_FALSE(AlertShown());
}

TEST_F(BuildingInProgress, NoBuildingOfAKindLeftIsAnErrorAlertOnlyThen) {
    AlertCantBuildCmd().Run(BuildingOperation::RESIDENTS);
    EXPECT_FALSE(AlertShown()) << "the district still offers a home";

    // Both homes of the first district are now taken, which is what turns the same command from
    // silent into an alert.
    BuildingProxy::instance().ActivateBuilding(2);
    StartBuilding(0);
    AlertCantBuildCmd().Run(BuildingOperation::RESIDENTS);
    ASSERT_TRUE(AlertShown());
    EXPECT_TRUE(alert().buttonText->gameObject().activeSelf()) << "a confirm button";
    EXPECT_FALSE(alert().buttonHc->gameObject().activeSelf());
    Press(alert().buttonText);
    EXPECT_FALSE(AlertShown()) << "that only closes it";
}

}  // namespace
}  // namespace Vornhollow
