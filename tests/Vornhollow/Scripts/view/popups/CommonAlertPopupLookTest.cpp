#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "../../../../engine/ui/OffscreenGl.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/PopupBackground.h"
#include "Vornhollow/Scripts/view/common/PopupToastMediator.h"
#include "Vornhollow/Scripts/view/hud/MainNavButton.h"
#include "Vornhollow/Scripts/view/overlays/CircleOpener.h"
#include "Vornhollow/Scripts/view/overlays/InsideEndSequenceMediator.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "Vornhollow/Scripts/view/popups/SelectCityPopup.h"
#include "Vornhollow/Scripts/view/popups/SelectCityRow.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopup.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Translations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// The alert drawn from its screen file on the screens and in the languages the game ships for: nothing may stick
// out of the window, no text may be cut, and every button must be big enough for a finger.
namespace Vornhollow {
namespace {

struct Look {
    int width;
    int height;
    float notchTop;  // pixels that the notch and the home bar take
    float notchBottom;
    const char* language;
};

class CommonAlertPopupLookTest : public testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        const Look& look = GetParam();
        gl_ = std::make_unique<mw::test::OffscreenGl>(look.width, look.height);
        if (!gl_->Ready()) GTEST_SKIP() << gl_->Why();
        mw::Engine::Reset();
        DefaultPopup::modalPopup = {};
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::Screen::Set(look.width, look.height, 1,
                        {{0, look.notchBottom}, {static_cast<float>(look.width), look.height - look.notchTop}});
        mw::UiSystem::Install();
        auto& texts = mw::Translations::Get();
        texts.Clear();
        texts.LoadFolder();
        ASSERT_TRUE(texts.SetLanguage(look.language));
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        mw::SceneFiles::Build("screens/overlays/Overlays.xml");
        mw::SceneFiles::Build("screens/hud/Hud.xml");
        mw::Services::Get().UseMemory();
        auto& player = PlayerProxy::instance();
        player.playerData.reset();
        player.ReadData(std::nullopt);
        Draw();
    }
    void TearDown() override {
        DefaultPopup::modalPopup = {};
        PlayerProxy::instance().playerData.reset();
        mw::Services::Get().Clear();
        mw::UiSystem::Uninstall();
        mw::Engine::Reset();
    }

    static std::string Text(const char* key) { return *mw::Translations::Get().Find(key); }
    /// The iris covers everything until the first city opens; a snapshot of what lies below takes it away.
    static void Uncover() {
        auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas");
        if (auto* iris = overlays ? overlays->Find("CircleOpener") : nullptr) iris->SetActive(false);
    }
    void Draw() {
        gl_->Clear(0x9CD158);
        mw::Engine::Frame(1.0 / 30, 0, gl_->Width(), gl_->Height());
    }
    void Snapshot(const std::string& name) {
        gl_->Read();
        const char* folder = std::getenv("MARROWICK_SNAPSHOTS");
        if (!folder) return;
        const Look& look = GetParam();
        gl_->SavePng(std::string(folder) + "/" + name + "." + look.language + "." + std::to_string(look.width) + "x" +
                     std::to_string(look.height) + ".png");
    }

    /// Every text below `root` fits its box at a readable size, and `box` lies inside the notch-free window.
    static void ExpectWhole(mw::GameObject& root, mw::GameObject& box) {
        const auto* canvas = root.GetComponentInParent<mw::Canvas>();
        ASSERT_NE(canvas, nullptr);
        const auto insets = canvas->SafeInsets();
        const mw::Rect safe{{0, insets[1]}, {canvas->size().x, canvas->size().y - insets[0]}};
        const auto rect = box.GetComponent<mw::RectTransform>()->CanvasRect();
        EXPECT_GE(rect.min.x, safe.min.x);
        EXPECT_GE(rect.min.y, safe.min.y);
        EXPECT_LE(rect.max.x, safe.max.x);
        EXPECT_LE(rect.max.y, safe.max.y);
        for (auto* label : root.GetComponentsInChildren<mw::Label>()) {
            if (label->text().empty()) continue;
            const auto& own = label->GetComponent<mw::RectTransform>()->rect();
            const auto& layout = label->LayoutFor(own.max - own.min);
            EXPECT_TRUE(layout.fits) << label->gameObject().name() << " cuts \"" << label->text() << "\"";
            EXPECT_GE(layout.size, 30) << label->gameObject().name() << " shrinks \"" << label->text() << "\"";
        }
    }

    std::unique_ptr<mw::test::OffscreenGl> gl_;
};

TEST_P(CommonAlertPopupLookTest, FitsTheScreenWithEveryTextWhole) {
    auto* alert = CommonAlertPopup::instance.TryGet();
    ASSERT_NE(alert, nullptr);
    alert->Show(Text("terms_welcome"))
        .SetTitle(Text("Alert/alert_title_warning"))
        .ShowHcButton(
            Text("Alert/alert_button_confirm"), 12, [](auto&) {}, true)
        .ShowVidButton(
            Text("use_booster_now"), [](auto&) {}, true)
        .ShowRegularButton(
            Text("ok"), [](auto&) {}, true)
        .ShowBuilderMinionImage(true)
        .ShowTimerFix(90, true);
    alert->buttonHc->SetUpperText("12");  // the price line, as a priced button shows it
    for (auto* background : mw::Canvas::All().front()->gameObject().GetComponentsInChildren<PopupBackground>())
        background->OnShowPopup(EventData(std::any(1)));
    Uncover();
    for (int i = 0; i < 12; ++i) Draw();
    Snapshot("CommonAlertPopup");

    ExpectWhole(*alert->content, *alert->content->FindDeep("Frame"));
    for (const auto* button : {&alert->buttonHc, &alert->buttonVid, &alert->buttonText}) {
        const auto rect = (*button)->GetComponent<mw::RectTransform>()->CanvasRect();
        EXPECT_GE((rect.max - rect.min).y, 120) << (*button)->gameObject().name() << " is too small to tap";
    }
}

TEST_P(CommonAlertPopupLookTest, TheToastSitsAboveTheHomeBarWithItsTextsWhole) {
    auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas");
    ASSERT_NE(overlays, nullptr);
    auto& toast = *overlays->Find("PopupToast")->GetComponent<PopupToastMediator>();
    toast.OnStartUpMediator(true);
    for (const int type : {PopupToastData::TYPE_RES, PopupToastData::TYPE_HC, PopupToastData::TYPE_SC}) {
        toast.OnShowToast(EventData(std::any(PopupToastData{type, 2})));
        for (int i = 0; i < 50; ++i) Draw();
        ExpectWhole(*toast.content, *toast.content);
    }
    Snapshot("PopupToast");
}

TEST_P(CommonAlertPopupLookTest, TheIrisIsRoundAndCoversTheCornersUntilItOpens) {
    auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas");
    ASSERT_NE(overlays, nullptr);
    auto& iris = *overlays->Find("CircleOpener")->GetComponent<CircleOpener>();
    Draw();
    gl_->Read();
    EXPECT_TRUE(mw::test::Near(gl_->Pixel(gl_->Width() / 2, gl_->Height() / 2), 0x38305A)) << "closed at first";
    iris.OnStartUpMediator(true);
    for (int i = 0; i < 8; ++i) Draw();
    Snapshot("CircleOpener");
    EXPECT_TRUE(mw::test::Near(gl_->Pixel(gl_->Width() / 2, gl_->Height() / 2), 0x9CD158)) << "open in the middle";
    EXPECT_TRUE(mw::test::Near(gl_->Pixel(2, 2), 0x38305A)) << "still covering the corners";
}

TEST_P(CommonAlertPopupLookTest, TheCityListFitsWithEveryTextWhole) {
    auto& player = PlayerProxy::instance();
    player.UnlockCity(1);
    player.GetCityPlayerData(1)->builtProgress = 0.5f;
    auto* cities = SelectCityPopup::instance.TryGet();
    ASSERT_NE(cities, nullptr);
    cities->Show();
    Uncover();
    for (int i = 0; i < 12; ++i) Draw();
    Snapshot("SelectCityPopup");
    ExpectWhole(*cities->content, *cities->content->FindDeep("Frame"));
    const auto& row = *cities->shownRows().at(2);
    for (const auto* button : {&row.unlockByHCButton, &row.unlockByProgressButton}) {
        const auto rect = (*button)->GetComponent<mw::RectTransform>()->CanvasRect();
        EXPECT_GE((rect.max - rect.min).y, 120) << (*button)->name() << " is too small to tap";
    }
}

TEST_P(CommonAlertPopupLookTest, TheBarsFitTheNotchFreeWindowWithEveryTextWhole) {
    auto* hud = mw::SceneManager::active().FindRoot("HudCanvas");
    ASSERT_NE(hud, nullptr);
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    Uncover();
    for (int i = 0; i < 4; ++i) Draw();
    Snapshot("Hud");
    for (const char* bar : {"TopBar", "BottomNav"}) {
        auto& view = *hud->Find(bar);
        ExpectWhole(view, *view.FindDeep(bar == std::string("TopBar") ? "Counters" : "Bar"));
    }
    for (auto* button : hud->GetComponentsInChildren<MainNavButton>()) {
        const auto rect = button->GetComponent<mw::RectTransform>()->CanvasRect();
        EXPECT_GE((rect.max - rect.min).y, 120) << button->gameObject().name() << " is too small to tap";
    }
}

TEST_P(CommonAlertPopupLookTest, TheEndScreenFitsWithEveryTextWhole) {
    auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas");
    ASSERT_NE(overlays, nullptr);
    auto& end = *overlays->Find("EndScreen")->GetComponent<InsideEndSequenceMediator>();
    end.OnStartUpMediator(true);
    end.Show(EventData::EMPTY());
    Uncover();
    for (int i = 0; i < 4; ++i) Draw();
    Snapshot("EndScreen");
    ExpectWhole(*end.content, *end.screenTitleObj);
}

TEST_P(CommonAlertPopupLookTest, TheUtilitiesPopupFitsWithEveryTextWhole) {
    auto* utilities = ResourcesPopup::instance.TryGet();
    ASSERT_NE(utilities, nullptr);
    utilities->Show(ResourceType::ELECTRICITY, nullptr);
    Uncover();
    for (int i = 0; i < 12; ++i) Draw();
    Snapshot("ResourcesPopup");
    ExpectWhole(*utilities->content, *utilities->content->FindDeep("Frame"));
}

INSTANTIATE_TEST_SUITE_P(Screens, CommonAlertPopupLookTest,
                         testing::Values(Look{720, 1280, 0, 0, "en"}, Look{1080, 2400, 120, 60, "de"},
                                         Look{1280, 720, 0, 0, "ru"}, Look{2560, 1440, 0, 0, "fr"},
                                         Look{720, 1280, 0, 0, "ru"}, Look{1080, 2400, 120, 60, "es"}),
                         [](const testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Vornhollow
