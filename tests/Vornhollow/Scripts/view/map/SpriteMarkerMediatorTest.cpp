/*
 * Checks how the marker view draws the markers that MarkerProxy announces. A small city of three
 * homes and a hotel in two districts is loaded before the view is created and started. The tests
 * then add or remove markers through the proxy and read the parts the view keeps for a uid. They
 * cover the place and picture of a marker, the tutorial hand, the district plate with its lock and
 * button, the reuse of pooled parts, and the way a marker gives way to the quest bar.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"
#include "Vornhollow/Scripts/view/hud/TopQuestBarMediator.h"
#include "Vornhollow/Scripts/view/map/MarkerReference.h"
#include "Vornhollow/Scripts/view/map/SpriteMarkerMediator.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsCollectables.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Translations.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

// The drawings of the markers: where they float, what they show, and that their parts are reused.
namespace Vornhollow {
namespace {

class SpriteMarkers : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        // The one text the tests need is put in by hand, so an open district's plate reads
        // "Unlock" whatever the content files hold.
        auto& texts = mw::Translations::Get();
        texts.Clear();
        texts.Add("en", R"({"unlock": "Unlock"})", "en.json");
        texts.SetLanguage("en");
        MarkerProxy::instance().ReadData(0);

        hotel = &AddBuilding(1, BuildingOperation::HOTEL);
        hotel->gameObject().transform().SetPosition({10, 0, 20});
        // The homes get the uids 2 to 4 and belong to the first district, at level 1. The hotel,
        // uid 1, is the one building of the second.
        for (int i = 2; i <= 4; ++i) homes.push_back(&AddBuilding(i, BuildingOperation::RESIDENTS));
        District& first = AddDistrict("First", 100, 1, homes);
        next = &AddDistrict("Next", 200, 2, {hotel});
        // This child marks the middle of the district, and the district's marker is expected
        // straight above it.
        mw::GameObject::Create("Center", &next->gameObject()).transform().SetPosition({50, 0, 60});
        LoadCity({hotel, homes[0], homes[1], homes[2]});
        LoadDistricts({&first, next});

        // The view comes last, after the proxies have their city and districts, and the start-up
        // event follows its creation.
        view = &mw::GameObject::Create("SpriteMarkerMediator").AddComponent<SpriteMarkerMediator>();
        ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    }
    void TearDown() override {
        // The translation table is shared by the whole program, so it is emptied before the next
        // test.
        mw::Translations::Get().Clear();
        CityTest::TearDown();
    }
    // Works out the lock state at the moment of the call: the value is true while district 200
    // cannot be unlocked. Calling it again after the city has changed redraws the marker with the
    // new state.
    void AddDistrictMarker() {
        mw::OrderedMap<District*, bool> locked;
        locked[next] = !UnlockDistrictUtils::CanUnlock(200);
        MarkerProxy::instance().AddMarkerForDistricts(locked);
    }
    // The uid must have a marker, since the result of find is used without a check. Look the
    // marker up again after a redraw instead of keeping the old reference.
    const MarkerPresention& Drawn(int uid) { return view->markers.find(uid)->second; }
    static std::string Text(const MarkerPresention& p) {
        return p.text->GetComponentsInChildren<mw::Label>(true).front()->text();
    }

    BuildingReferences* hotel = nullptr;
    std::vector<BuildingReferences*> homes;
    District* next = nullptr;
    SpriteMarkerMediator* view = nullptr;
};

TEST_F(SpriteMarkers, MarkersFloatAtTheirHeightsAndTakeTheTapOnTheirRosette) {
    // Both elements are 3 high and differ in where they stand. The one on the ground gets its
    // marker at 2.5, while the one at height 6 gets it at 11, which is 5 above its own position.
    auto& ground = AddStreetElement(7, MapElementType::BENCH);
    ground.size = {1, 3, 1};
    auto& raised = AddStreetElement(8, MapElementType::STREETLIGHT);
    raised.size = {1, 3, 1};
    raised.gameObject().transform().SetPosition({0, 6, 0});
    MarkerProxy::instance().AddMarkerForBuilding({hotel});
    MarkerProxy::instance().AddMarkerForStreetElement({&ground, &raised});

    struct Case {
        int uid;
        mw::Vec3 at;
        float iconScale;
        std::string sprite;
    };
    for (const Case& c : {Case{1, {10, 5, 20}, 5.5f, "Icons/HOTEL.png"}, Case{7, {0, 2.5f, 0}, 3, "Icons/BENCH.png"},
                          Case{8, {0, 11, 0}, 3, "Icons/STREETLIGHT.png"}}) {
        SCOPED_TRACE(c.uid);
        const auto& drawn = Drawn(c.uid);
        EXPECT_EQ(drawn.icon->transform().position(), c.at);
        EXPECT_EQ(drawn.background->transform().position(), c.at);
        EXPECT_EQ(drawn.icon->transform().localScale(), mw::Vec3(c.iconScale));
        EXPECT_EQ(drawn.icon->GetComponent<mw::SpriteRenderer>()->sprite, c.sprite);
        // The tap target carries the uid, which links a press on the background to its marker.
        EXPECT_EQ(drawn.background->GetComponent<MarkerReference>()->uid, c.uid);
        EXPECT_FALSE(drawn.lockImg);
    }
}

TEST_F(SpriteMarkers, TheTutorialHandPointsAtAMarkerOfTheKindItsStepWants) {
    auto& quests = QuestProxy::instance();
    auto& bench = AddStreetElement(7, MapElementType::BENCH);
    struct Case {
        QuestJobType job;
        QuestElementType subject;
        int pointedUid;
    };
    // A purchase step with no popup open is one the player must start again from a building's marker.
    for (const Case& c : {Case{QuestJobType::SELECT_STREETELEMENTMARKER, QuestElementType::STREETELEMENT, 7},
                          Case{QuestJobType::BUY_BUILDING, QuestElementType::ANY, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.job));
        // Clears the quests before the round's own step is set. The step must be in place before
        // the markers are added, because the arrow is read right after that.
        quests.ReadData(0, std::nullopt);
        QuestJob job(c.job);
        job.AddTask(c.subject, -1);
        quests.SetNewCurrentQuest(QuestProxy::QUEST_NAME_TUTORIAL, job, QuestInfo{});
        // Both markers are present in both rounds, so the hand has to choose by the kind the step
        // asks for: the bench, uid 7, in the first round and the hotel, uid 1, in the second.
        MarkerProxy::instance().AddMarkerForStreetElement({&bench});
        MarkerProxy::instance().AddMarkerForBuilding({hotel});
        EXPECT_EQ(ScreenProxy::instance().currentTutorialArrowTrans3D.TryGet(), Drawn(c.pointedUid).icon.TryGet());
        // Markers and quests are removed so that the second round starts without the first one's
        // arrow target.
        MarkerProxy::instance().RemoveAllMarkers();
        quests.Reset();
    }
}

TEST_F(SpriteMarkers, ADistrictMarkerCountsItsBuildingsUntilItCanOpen) {
    AddDistrictMarker();
    const auto& locked = Drawn(200);
    EXPECT_EQ(locked.icon->transform().position(), mw::Vec3(50, 16, 60));
    // The 3 counts the homes of the first district, which have to be active before the next one
    // opens. District 200 itself holds just the hotel.
    EXPECT_EQ(Text(locked), "0/3");
    ASSERT_TRUE(locked.lockImg);
    EXPECT_TRUE(locked.lockImg->activeSelf());
    // Taken before the redraw, so that the later comparison shows whether new parts were made.
    const std::size_t parts = view->poolObjects.size();

    // Activating the three homes is enough to turn the plate from the count to "Unlock".
    for (auto* home : homes) BuildingProxy::instance().ActivateBuilding(home->uid);
    AddDistrictMarker();
    const auto& open = Drawn(200);
    EXPECT_EQ(Text(open), "Unlock");
    EXPECT_FALSE(open.lockImg) << "an open marker has no lock";
    EXPECT_EQ(view->poolObjects.size(), parts) << "the redrawing reused the parts of the first";

    MarkerProxy::instance().RemoveMarker(200);
    EXPECT_TRUE(view->markers.empty());
    // Removing a marker empties its map entry, but its parts stay in the pool, switched off and
    // ready for the next one.
    for (const auto& part : view->poolObjects) EXPECT_FALSE(part->activeSelf());
}

TEST_F(SpriteMarkers, APressOnADistrictsPlateIsATapOnItsMarker) {
    for (auto* home : homes) BuildingProxy::instance().ActivateBuilding(home->uid);
    // The homes are activated and also have no build time left, and this happens before the marker
    // is made, since its lock state is fixed at that call.
    for (auto* home : homes) BuildingProxy::instance().GetActiveBuildingDataByUid(home->uid)->tickLeftToBuild = 0;
    AddDistrictMarker();
    ASSERT_EQ(DistrictProxy::instance().GetUnlockedDistrictsUids(), std::vector<int>{100});
    // The button is part of the text plate, so the press does not go through the rosette behind
    // it.
    auto* button = Drawn(200).text->GetComponentInChildren<mw::Button>();
    ASSERT_TRUE(button) << "the plate takes presses";
    button->onClick.Invoke();
    EXPECT_EQ(DistrictProxy::instance().GetUnlockedDistrictsUids(), (std::vector<int>{100, 200}));
}

TEST_F(SpriteMarkers, ADistrictMarkerAndItsPlateStayBelowTheQuestBar) {
    mw::Screen::Set(720, 1280);
    auto& eye = mw::GameObject::Create("Main Camera");
    // The camera looks at (50, 16, 60), the place of the marker when nothing pushes it down, so
    // the marker starts in the middle of the view.
    eye.transform().SetPosition({50, 70, 10});
    eye.transform().LookAt({50, 16, 60});
    ScreenProxy::instance().mainCamera = mw::Ref(&eye.AddComponent<mw::Camera>());
    auto& hud = mw::GameObject::Create("QuestCanvas");
    hud.AddComponent<mw::RectTransform>();
    hud.AddComponent<mw::Canvas>();
    auto& questBar = mw::GameObject::Create("TopQuestBar", &hud).AddComponent<TopQuestBarMediator>();
    auto& bar = mw::GameObject::Create("Container", &hud);
    auto& barRect = bar.AddComponent<mw::RectTransform>();
    // Anchor and pivot are both the top left corner, so the bar's position is measured from the
    // top of the canvas to the top of the bar.
    barRect.anchorMin = barRect.anchorMax = barRect.pivot = {0, 1};
    barRect.sizeDelta = {1440, 400};
    questBar.container = mw::Ref(&bar);
    // Places the bar's lower edge at barBottom, counted from the bottom of a canvas 2560 high.
    // With 2560 the offset is 400, which puts the bar just above the screen; with 2060 it is -100,
    // so the bar reaches from 2460 down to 2060.
    const auto plateShown = [&](float barBottom) {
        barRect.anchoredPosition = {0, barBottom + barRect.sizeDelta.y - 2560};
        // The layout has to run before the marker is drawn, so that the bar's new place is known
        // by then.
        mw::UiSystem::LayoutAll();
        AddDistrictMarker();
        return Drawn(200).text->children().front()->activeSelf();
    };

    const auto& camera = *ScreenProxy::instance().mainCamera;
    // The share of the screen's height from the bottom to the top of the rosette, where the marker is drawn.
    const auto markerTop = [&] {
        const auto& background = *Drawn(200).background;
        const mw::Vec3 centre = background.transform().position();
        // This comes to 9.6 units from the centre, measured along the camera's up direction
        // because the rosette is taken to face the camera.
        const float reach = 4.8f * 4 / 2;
        return camera.WorldToViewportPoint(centre + camera.transform().up() * reach).y;
    };

    ASSERT_TRUE(plateShown(2560)) << "with the bar above the screen";
    EXPECT_EQ(Drawn(200).background->transform().position(), Drawn(200).pos);
    const float top = markerTop();
    // The bar is about to be set 0.1 of the screen below this point, so the marker needs room
    // beneath it.
    ASSERT_GT(top, 0.2f);
    ASSERT_LT(top, 1) << "the marker is on the screen";

    // Makes the bar overlap the rosette by a tenth of the screen's height. A top of 0.7, for
    // instance, gives a lower edge of 1536, which is 0.6 of 2560.
    const float barBottom = (top - 0.1f) * 2560;
    EXPECT_TRUE(plateShown(barBottom)) << "the plate comes down with its marker";
    EXPECT_NEAR(markerTop(), barBottom / 2560, 1e-3f) << "the rosette stops at the bar's lower edge";
    // Icon and lock must move with the background, or the marker would come apart under the bar.
    EXPECT_EQ(Drawn(200).icon->transform().position(), Drawn(200).background->transform().position());
    EXPECT_EQ(Drawn(200).lockImg->transform().position(), Drawn(200).background->transform().position());

    // The bar keeps its place and just its container is switched off, so the marker's return to
    // its own position comes from that alone.
    questBar.container->SetActive(false);
    EXPECT_TRUE(plateShown(barBottom));
    EXPECT_EQ(Drawn(200).background->transform().position(), Drawn(200).pos) << "a hidden bar covers nothing";
}

}  // namespace
}  // namespace Vornhollow
