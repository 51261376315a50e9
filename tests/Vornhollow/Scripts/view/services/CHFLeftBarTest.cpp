/*
 * Builds the interface from its screen files over a city of two finished buildings and works the
 * service bar through events, button handlers and passing time. The tests write values and
 * incidents straight into CHFProxy and then trigger the matching event themselves, as a running
 * bar learns of a change that way. The bar must have received the startup event before it is used.
 * Its answer is read from the active flags of its parts and from the position of its content,
 * which reaches its goal only after the slide.
 */
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/vo/CHFOccurrence.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingPopup.h"
#include "Vornhollow/Scripts/view/services/CHFButton.h"
#include "Vornhollow/Scripts/view/services/CHFLeftBarMediator.h"
#include "Vornhollow/TestContent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

// The bar of the city services at the left of the city, as its screen file builds it, over a city with a police
// station and a home.
namespace Vornhollow {
namespace {

using test::Frames;
using test::Seconds;
using enum BuildingOperation;

class CHFLeftBar : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // A failed assertion here ends SetUp and keeps the test body from running.
        ASSERT_TRUE(UseTestContent());
        services.ReadData(0, std::nullopt);
        home = &AddBuilding(1, RESIDENTS);
        police = &AddBuilding(2, POLICEDEP);
        District& first = AddDistrict("First", 1, 1, {home, police});
        LoadCity({home, police});
        LoadDistricts({&first});
        // Enough money for both purchases; setting the remaining build ticks to 0 afterwards
        // spares the wait for construction.
        player.GetCityPlayerData()->softCurrency = 1e9f;
        for (auto* building : {home, police}) {
            BuyBuildingCmd().Run(building->uid, Currency::SOFT, false);
            BuildingProxy::instance().GetActiveBuildingDataByUid(building->uid)->tickLeftToBuild = 0;
        }
        // The modal popup is a static reference shared by the tests, so it is emptied both before
        // and after each one.
        DefaultPopup::modalPopup = {};
        mw::SceneFiles::Build("screens/hud/Hud.xml");
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        Frames(1);
        bar = mw::SceneManager::active().FindRoot("HudCanvas")->Find("ServiceBar")->GetComponent<CHFLeftBarMediator>();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        DefaultPopup::modalPopup = {};
        CityTest::TearDown();
    }

    // Start and shutdown are the same event, told apart by its argument: 1 brings the bar up and 0
    // puts it away.
    void StartUp(bool start = true) {
        ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, start ? 1 : 0);
        Frames(1);
    }
    // Triggers no event, so the caller does that if the bar should notice. Calling it again gives
    // the same record with its incidents kept, but sets the value anew, to 0.2 unless told
    // otherwise.
    CHFData& Crime(float value = 0.2f) {
        CHFData& crime = services.EnableCHF(CHFType::CRIME);
        crime.currentValue = value;
        return crime;
    }
    // The incident is in the list before the event goes out, so a listener that reads the list
    // already finds it.
    void OpenIncident() {
        auto incident = std::make_shared<CHFOccurrence>(CHFOccurrence{.uid = 7, .ticksLeft = 300, .buildingUid = 1});
        Crime().occurrencies.push_back(incident);
        services.TriggerEvent(CHFProxy::EVENT_OCCURRENCE_ADDED, incident);
    }
    static bool Shown(const mw::Ref<mw::GameObject>& part) { return part->activeSelf(); }
    // Calls the click handler directly, so neither the touch area nor whatever lies on top of the
    // button plays a part.
    static void Press(mw::GameObject& object) { object.GetComponent<mw::Button>()->onClick.Invoke(); }
    mw::Vec2 Position() const { return bar->content->GetComponent<mw::RectTransform>()->anchoredPosition; }
    CHFButton& Button(int i) const { return *bar->buttons.at(i); }

    PlayerProxy& player = PlayerProxy::instance();
    CHFProxy& services = CHFProxy::instance();
    BuildingReferences* home = nullptr;
    BuildingReferences* police = nullptr;
    CHFLeftBarMediator* bar = nullptr;
};

// Takes the open button through each thing that decides on it: an enabled service at 0, a value of
// 0.2, the interface hidden and shown, and the shutdown, which hides the content too.
TEST_F(CHFLeftBar, TheOpenButtonShowsOnceAServiceHasAValueAndHidesWithTheInterface) {
    services.EnableCHF(CHFType::CRIME);
    StartUp();
    EXPECT_TRUE(Shown(bar->content));
    EXPECT_FALSE(Shown(bar->openButton)) << "a service at 0 leaves nothing to show";
    Crime(0.2f);
    services.TriggerEvent(CHFProxy::EVENT_VALUE_CHANGED);
    EXPECT_TRUE(Shown(bar->openButton));
    ScreenProxy::instance().HideUi(true);
    EXPECT_FALSE(Shown(bar->openButton));
    ScreenProxy::instance().HideUi(false);
    EXPECT_TRUE(Shown(bar->openButton));
    StartUp(false);
    EXPECT_FALSE(Shown(bar->openButton));
    EXPECT_FALSE(Shown(bar->content));
}

TEST_F(CHFLeftBar, OpeningSlidesTheListOutAndClosingSlidesItBackAndHidesIt) {
    Crime();
    StartUp();
    // Read before the first press, as the resting place that the bar has to return to exactly.
    const mw::Vec2 closed = Position();
    EXPECT_EQ(bar->closePos, closed);
    EXPECT_FLOAT_EQ(bar->openPos.x - bar->closePos.x, 130 * DefaultPopup::PopupContentScaling.x);
    EXPECT_FALSE(Shown(bar->listContent));

    Press(*bar->openButton);
    EXPECT_TRUE(bar->isOpen);
    EXPECT_TRUE(Shown(bar->listContent));
    // The arrow is turned round by mirroring its x scale, -1 when open and 1 when closed.
    EXPECT_EQ(bar->openButtonArrow->transform().localScale().x, -1);
    // The tenth of a second beyond the slide lets it finish, so the position can be compared
    // exactly.
    Seconds(bar->aniTime + 0.1f);
    EXPECT_EQ(Position(), bar->openPos);

    Press(*bar->openButton);
    EXPECT_FALSE(bar->isOpen);
    EXPECT_TRUE(Shown(bar->listContent)) << "the list goes when the bar is back";
    Seconds(bar->aniTime + 0.1f);
    EXPECT_EQ(Position(), closed);
    EXPECT_FALSE(Shown(bar->listContent));
    EXPECT_EQ(bar->openButtonArrow->transform().localScale().x, 1);
}

TEST_F(CHFLeftBar, TheOpenBarClosesByItselfAfterTenSecondsOrAtOnceForTheBottomBar) {
    Crime();
    StartUp();
    bar->Open();
    Seconds(6);
    // Closing and opening again after 6 seconds must drop the first countdown, which would
    // otherwise end 4 seconds into the next wait. After 6 more seconds the bar is still open;
    // another 4.5 make 10.5 since the second opening and it has closed.
    bar->Close();
    bar->Open();
    Seconds(6);
    EXPECT_TRUE(bar->isOpen) << "opening again starts the ten seconds again";
    Seconds(4.5f);
    EXPECT_FALSE(bar->isOpen);

    auto& screen = ScreenProxy::instance();
    const std::pair<const char*, std::function<void()>> choices[] = {
        {"a main entry", [&screen] { screen.ShowMainNavElement(0); }},
        {"a kind of building", [&screen] { screen.HighlightSubNavButton(BuildingOperation::RESIDENTS); }},
        {"a kind of street element", [&screen] { screen.HighlightSubNavButton(MapElementType::BENCH); }},
    };
    // No frame runs between the choice and the check, so the bar has to close within the call
    // itself.
    for (const auto& [choice, choose] : choices) {
        bar->Open();
        choose();
        EXPECT_FALSE(bar->isOpen) << choice;
    }
}

// One incident is followed as its badge moves from the open button to the service's own button and
// back when the bar closes.
TEST_F(CHFLeftBar, TheBadgeShowsAnIncidentOnTheClosedBarAndOnItsServiceInTheOpenOne) {
    Crime();
    StartUp();
    EXPECT_FALSE(Shown(bar->openButtonBadge));
    OpenIncident();
    EXPECT_TRUE(Shown(bar->openButtonBadge));

    bar->Open();
    EXPECT_FALSE(Shown(bar->openButtonBadge));
    EXPECT_TRUE(Shown(Button(0).badge));
    EXPECT_FALSE(Shown(Button(1).badge));
    // This copy of the shared pointer keeps the incident alive after the list is cleared, so the
    // event can still carry it.
    auto removed = Crime().occurrencies.back();
    Crime().occurrencies.clear();
    services.TriggerEvent(CHFProxy::EVENT_OCCURRENCE_REMOVED, removed);
    EXPECT_FALSE(Shown(Button(0).badge)) << "the open bar follows the incidents";

    OpenIncident();
    bar->Close();
    Seconds(bar->aniTime + 0.1f);
    EXPECT_TRUE(Shown(bar->openButtonBadge)) << "the closed bar shows the badge again";
}

// Crime is the only service enabled, so button 0 shows its icon and buttons 1 and 2 a question
// mark.
TEST_F(CHFLeftBar, AServiceNotYetReachedShowsAQuestionMarkAndOnlyShakes) {
    Crime();
    StartUp();
    bar->Open();
    EXPECT_TRUE(Button(0).icon->gameObject().activeSelf());
    EXPECT_EQ(Button(0).icon->texture, PresentationUtil::GetCHFIconSprite(CHFType::CRIME));
    EXPECT_FALSE(Shown(Button(0).question));
    for (int i : {1, 2}) {
        EXPECT_FALSE(Button(i).icon->gameObject().activeSelf());
        EXPECT_TRUE(Shown(Button(i).question));
    }

    // Pressed before the crime button, while no popup is open, so an empty modal popup afterwards
    // really tells that this press opened none.
    Press(Button(1).gameObject());
    Frames(2);
    EXPECT_FALSE(DefaultPopup::modalPopup) << "the health service has no department yet";
    EXPECT_TRUE(mw::Tweens::IsTweening(Button(1).gameObject())) << "the button shakes";

    Press(Button(0).gameObject());
    Frames(2);
    ASSERT_TRUE(CHFBuildingPopup::instance);
    EXPECT_TRUE(DefaultPopup::modalPopup == CHFBuildingPopup::instance.TryGet());
    EXPECT_EQ(CHFBuildingPopup::instance->chfType, CHFType::CRIME);
}

}  // namespace
}  // namespace Vornhollow
