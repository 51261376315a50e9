/*
 * Builds the HUD scene for one window and language at a time, brings a single view into a chosen
 * state, draws some frames and then measures the laid-out rectangles. Data goes into the singleton
 * proxies first; the start-up event, or a direct call to Show or OnStartUpMediator, then brings
 * the view up on that data. Uncover() has to run before the frames that are drawn for the picture,
 * because the iris lies on top of everything. The proxies are shared between tests, so what one
 * test puts into them can reach the next.
 */
#include <memory>
#include <string>

#include "Vornhollow/PopupLookFixture.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/vo/CHFOccurrence.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/hud/MainNavButton.h"
#include "Vornhollow/Scripts/view/overlays/InsideEndSequenceMediator.h"
#include "Vornhollow/Scripts/view/popups/SelectCityPopup.h"
#include "Vornhollow/Scripts/view/popups/SelectCityRow.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopup.h"
#include "Vornhollow/Scripts/view/services/CHFButton.h"
#include "Vornhollow/Scripts/view/services/CHFLeftBarMediator.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"

// The bars over the city, the service bar, the city list, the utilities popup and the end screen, drawn from their
// screen files on the screens and in the languages the game ships for: nothing may stick out of the window, no text
// may be cut, and the buttons must be big enough for a finger.
namespace Vornhollow {
namespace {

class HudLookTest : public PopupLookTest {
protected:
    void SetUp() override {
        PopupLookTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for again here, or the scene would be built for a case that does not run.
        if (IsSkipped()) return;
        mw::SceneFiles::Build("screens/hud/Hud.xml");
        PlayerProxy::instance().ReadData(std::nullopt);
        Draw();
    }
    /// The iris covers everything until the first city opens; a picture of what lies below takes it away.
    static void Uncover() {
        auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas");
        // A missing canvas or iris is passed over quietly, so the call does not itself prove that
        // the iris was there.
        if (auto* iris = overlays ? overlays->Find("CircleOpener") : nullptr) iris->SetActive(false);
    }
};

TEST_P(HudLookTest, TheCityListFitsWithEveryTextWhole) {
    auto& player = PlayerProxy::instance();
    player.UnlockCity(1);
    // Half built keeps row 2 out of the finished case, in which HudTest expects the gem button to
    // be hidden and only the progress button to show.
    player.GetCityPlayerData(1)->builtProgress = 0.5f;
    auto* cities = SelectCityPopup::instance.TryGet();
    ASSERT_NE(cities, nullptr);
    cities->Show();
    Uncover();
    for (int i = 0; i < 12; ++i) Draw();
    Snapshot("SelectCityPopup");
    look::ExpectWhole(*cities->content, *cities->content->FindDeep("Frame"));
    const auto& row = *cities->shownRows().at(2);
    for (const auto* button : {&row.unlockByHCButton, &row.unlockByProgressButton}) {
        // The height is measured in canvas units, and exactly 120 still passes.
        const auto rect = (*button)->GetComponent<mw::RectTransform>()->CanvasRect();
        EXPECT_GE((rect.max - rect.min).y, 120) << (*button)->name() << " is too small to tap";
    }
}

TEST_P(HudLookTest, TheBarsFitTheNotchFreeWindowWithEveryTextWhole) {
    auto* hud = mw::SceneManager::active().FindRoot("HudCanvas");
    ASSERT_NE(hud, nullptr);
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    Uncover();
    for (int i = 0; i < 4; ++i) Draw();
    Snapshot("Hud");
    for (const char* bar : {"TopBar", "BottomNav"}) {
        auto& view = *hud->Find(bar);
        // Both bar and the literal are char pointers, so one side is turned into a std::string; a
        // plain == would compare addresses, not letters.
        look::ExpectWhole(view, *view.FindDeep(bar == std::string("TopBar") ? "Counters" : "Bar"));
    }
    for (auto* button : hud->GetComponentsInChildren<MainNavButton>()) {
        const auto rect = button->GetComponent<mw::RectTransform>()->CanvasRect();
        EXPECT_GE((rect.max - rect.min).y, 120) << button->gameObject().name() << " is too small to tap";
    }
}

TEST_P(HudLookTest, TheVideoBoosterButtonKeepsItsCountdownWholeAndStaysEasyToTap) {
    auto* hud = mw::SceneManager::active().FindRoot("HudCanvas");
    ASSERT_NE(hud, nullptr);
    auto& boosters = CashBoosterProxy::instance();
    boosters.ReadData(0, std::nullopt);
    auto& video = *boosters.GetDataById(CashBoosterProxy::VIDEO_BOOSTER_ID);
    // The booster started a second ago, so it already counts as running, and 5 * 3600 + 59 * 60 =
    // 21540 seconds remain, which gives the countdown hours as well as minutes to fit in.
    video.startTimestamp = TimeUtil::CurrentSec() - 1;
    video.completedTimestamp = TimeUtil::CurrentSec() + 5 * 3600 + 59 * 60;
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    Uncover();
    for (int i = 0; i < 4; ++i) Draw();
    Snapshot("HudVideoBooster");
    auto& view = *hud->Find("BottomNav");
    auto& cash = *view.FindDeep("DoubleCash");
    // The countdown must really be on show before it is measured, since a hidden bar would tell
    // nothing about whether its text fits.
    ASSERT_TRUE(cash.activeInHierarchy());
    ASSERT_TRUE(cash.FindDeep("Bar")->activeSelf());
    look::ExpectWhole(view, cash);
    const auto rect = cash.FindDeep("Button")->GetComponent<mw::RectTransform>()->CanvasRect();
    EXPECT_GE((rect.max - rect.min).y, 120) << "the button is too small to tap";
    boosters.ReadData(-1, std::nullopt);
}

TEST_P(HudLookTest, TheEndScreenFitsWithEveryTextWhole) {
    auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas");
    ASSERT_NE(overlays, nullptr);
    auto& end = *overlays->Find("EndScreen")->GetComponent<InsideEndSequenceMediator>();
    // Here the mediator is started by a direct call rather than by the screen event, and it must
    // be started before Show().
    end.OnStartUpMediator(true);
    end.Show(EventData::EMPTY());
    Uncover();
    for (int i = 0; i < 4; ++i) Draw();
    Snapshot("EndScreen");
    look::ExpectWhole(*end.content, *end.screenTitleObj);
}

TEST_P(HudLookTest, TheUtilitiesPopupFitsWithEveryTextWhole) {
    auto* utilities = ResourcesPopup::instance.TryGet();
    ASSERT_NE(utilities, nullptr);
    utilities->Show(ResourceType::ELECTRICITY, nullptr);
    Uncover();
    for (int i = 0; i < 12; ++i) Draw();
    Snapshot("ResourcesPopup");
    look::ExpectWhole(*utilities->content, *utilities->content->FindDeep("Frame"));
}

TEST_P(HudLookTest, TheServiceBarStaysInTheWindowClosedAndOpenAndEveryButtonTakesAFingertip) {
    auto& services = CHFProxy::instance();
    services.ReadData(0, std::nullopt);
    // One service gets a value and an incident, the other only a value, so the bar is laid out
    // with both kinds of entry. All of it is set before the start-up event below.
    CHFData& crime = services.EnableCHF(CHFType::CRIME);
    crime.currentValue = 0.2f;
    crime.occurrencies.push_back(std::make_shared<CHFOccurrence>(CHFOccurrence{.uid = 1, .buildingUid = 1}));
    services.EnableCHF(CHFType::HEALTH).currentValue = 0.1f;
    auto& bar =
        *mw::SceneManager::active().FindRoot("HudCanvas")->Find("ServiceBar")->GetComponent<CHFLeftBarMediator>();
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    Uncover();
    for (int i = 0; i < 4; ++i) Draw();
    Snapshot("ServiceBarClosed");
    ASSERT_TRUE(bar.openButton->activeInHierarchy());
    look::ExpectWhole(*bar.content, *bar.openButton);
    look::ExpectTappable(*bar.openButton);

    bar.Open();
    // The open bar gets thirty frames against four for the closed one, so that it has settled
    // before its rectangles are read.
    for (int i = 0; i < 30; ++i) Draw();
    Snapshot("ServiceBarOpen");
    look::ExpectWhole(*bar.content, *bar.listContent);
    // A touch area is worked out from the drawn rectangle and can differ from it, so overlap is
    // judged on the area. The buttons run downwards with y growing upwards: if button 0 ends at y
    // = 400, button 1 may reach up to 400.5 at most, the half unit being left for rounding.
    const auto touch = [](const CHFButton& button) {
        return button.GetComponent<mw::Button>()->TouchArea(button.GetComponent<mw::RectTransform>()->CanvasRect());
    };
    for (const auto& button : bar.buttons) look::ExpectTappable(button->gameObject());
    // Neighbours' touch areas never overlap, so a fingertip always says which service it meant.
    for (std::size_t i = 1; i < bar.buttons.size(); ++i)
        EXPECT_LE(touch(*bar.buttons[i]).max.y, touch(*bar.buttons[i - 1]).min.y + 0.5f);
}

// The whole suite runs once for each entry of look::Screens(), so an entry added there multiplies
// the tests.
INSTANTIATE_TEST_SUITE_P(Screens, HudLookTest, look::Screens(), look::Name);

}  // namespace
}  // namespace Vornhollow
