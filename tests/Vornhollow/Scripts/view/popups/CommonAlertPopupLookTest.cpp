/*
 * Draws popups and overlays with real content and measures the result, once for each screen that
 * look::Screens lists. Each test fills its element through the calls the game uses, draws enough
 * frames for it to settle, and then checks texts, button sizes or single pixels and saves a
 * snapshot.
 */
#include <string>

#include "Vornhollow/PopupLookFixture.h"
#include "Vornhollow/Scripts/view/PopupBackground.h"
#include "Vornhollow/Scripts/view/common/PopupToastMediator.h"
#include "Vornhollow/Scripts/view/overlays/CircleOpener.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/scene/Scene.h"

// The alert drawn from its screen file on the screens and in the languages the game ships for: nothing may stick
// out of the window, no text may be cut, and every button must be big enough for a finger.
namespace Vornhollow {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name to be instantiated under.
class CommonAlertPopupLookTest : public PopupLookTest {};

TEST_P(CommonAlertPopupLookTest, FitsTheScreenWithEveryTextWhole) {
    auto* alert = CommonAlertPopup::instance.TryGet();
    ASSERT_NE(alert, nullptr);
    // Title, three buttons, picture and timer together make a crowded alert, where texts and
    // buttons have the least room.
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
    for (int i = 0; i < 12; ++i) Draw();
    Snapshot("CommonAlertPopup");

    look::ExpectWhole(*alert->content, *alert->content->FindDeep("Frame"));
    for (const auto* button : {&alert->buttonHc, &alert->buttonVid, &alert->buttonText})
        look::ExpectTappable((*button)->gameObject());
}

TEST_P(CommonAlertPopupLookTest, TheToastSitsAboveTheHomeBarWithItsTextsWhole) {
    auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas");
    ASSERT_NE(overlays, nullptr);
    auto& toast = *overlays->Find("PopupToast")->GetComponent<PopupToastMediator>();
    toast.OnStartUpMediator(true);
    // One toast object shows the types in turn, each with 50 frames to take its place. The
    // snapshot after the loop therefore holds the last, TYPE_SC.
    for (const int type : {PopupToastData::TYPE_RES, PopupToastData::TYPE_HC, PopupToastData::TYPE_SC}) {
        toast.OnShowToast(EventData(std::any(PopupToastData{type, 2})));
        for (int i = 0; i < 50; ++i) Draw();
        look::ExpectWhole(*toast.content, *toast.content);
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
    // Eight frames catch the iris partway: the middle already shows what lies behind, while the
    // corners keep the cover's colour. Changing the count can break either check.
    for (int i = 0; i < 8; ++i) Draw();
    Snapshot("CircleOpener");
    EXPECT_TRUE(mw::test::Near(gl_->Pixel(gl_->Width() / 2, gl_->Height() / 2), 0x9CD158)) << "open in the middle";
    EXPECT_TRUE(mw::test::Near(gl_->Pixel(2, 2), 0x38305A)) << "still covering the corners";
}

// Without this the TEST_P bodies above would be compiled but not run.
INSTANTIATE_TEST_SUITE_P(Screens, CommonAlertPopupLookTest, look::Screens(), look::Name);

}  // namespace
}  // namespace Vornhollow
