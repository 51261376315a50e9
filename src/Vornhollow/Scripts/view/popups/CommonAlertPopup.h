/*
 * Declares the message popup as a set of scene references plus chainable calls that fill them. The
 * chaining methods return the popup itself, so a caller can go on with titles, buttons, pictures
 * and timers in one expression. The fixed titles and the plain pictures are inline shortcuts that
 * end in one shared method each, SetTitleByKey and ShowTopImage. The close button leads to Hide,
 * and the private part holds what must last beyond the chain: the countdown's delegate, its start
 * value and the callbacks.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/ITimerDelegate.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/common/CommonAlertButton.h"
#include "engine/ui/PictureName.h"

namespace mw {
// Named without their headers: a mw::Ref field needs no more here, and a file that calls into a
// label or an image includes its header itself.
class Label;
class UiImage;
}  // namespace mw

// The one popup that tells the player something to read or decide. It is set up by a chain on its instance: a show
// call with the message, then any set-up calls (title, buttons, one picture, a timer, a hide callback).
//
//     CommonAlertPopup::instance->ShowWithKey("quit_question").SetTitleConfirm().ShowOkButton(quit, true);
namespace Vornhollow {

class IdleTimeProgressBarSmall;

class CommonAlertPopup : public Popup<CommonAlertPopup> {
public:
    using ButtonCallback = CommonAlertButton::Callback;
    using Action = std::function<void()>;

    mw::Ref<CommonAlertButton> buttonSc;
    mw::Ref<CommonAlertButton> buttonHc;
    mw::Ref<CommonAlertButton> buttonText;
    mw::Ref<CommonAlertButton> buttonBuild;
    mw::Ref<CommonAlertButton> buttonVid;
    mw::Ref<CommonAlertButton> buttonBooster;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> desc;
    mw::Ref<IdleTimeProgressBarSmall> timerProgressBar;
    mw::Ref<mw::GameObject> timerContainer;
    mw::Ref<mw::GameObject> topImageContainer;
    mw::PictureName topSpriteBackgroundRed;
    mw::PictureName topSpriteBackgroundGreen;
    mw::PictureName topSpriteBackgroundYellow;
    mw::Ref<mw::UiImage> topImageBackground;
    mw::Ref<mw::Label> moodText;
    mw::Ref<mw::GameObject> imageBuilderMinion;
    mw::Ref<mw::GameObject> imageMood;
    mw::Ref<mw::GameObject> imagePolice;
    mw::Ref<mw::GameObject> imageFire;
    mw::Ref<mw::GameObject> imageRecycling;
    mw::Ref<mw::GameObject> imageHealth;
    mw::Ref<mw::GameObject> imageCashRain;
    mw::Ref<mw::GameObject> imageRichQuennet;
    mw::Ref<mw::GameObject> imageStars;
    mw::Ref<mw::UiImage> imageMoodSmiley;

    std::string_view TypeName() const override { return "CommonAlertPopup"; }

    // Declaring Show with a message hides the Show of the base class in C++, which is why the
    // using line further down brings that one back. The argument here is the text itself, while
    // ShowWithKey takes a translation key.
    CommonAlertPopup& Show(const std::string& msg);
    CommonAlertPopup& ShowWithKey(const std::string& msgTransKey);

    CommonAlertPopup& SetTitle(const std::string& titleStr);
    CommonAlertPopup& SetTitleByKey(const std::string& key);
    // The four fixed titles differ only in their key, so a change to how titles are looked up or
    // drawn belongs in SetTitleByKey.
    CommonAlertPopup& SetTitleError() { return SetTitleByKey("Alert/alert_title_error"); }
    CommonAlertPopup& SetTitleRequest() { return SetTitleByKey("Alert/alert_title_request"); }
    CommonAlertPopup& SetTitleConfirm() { return SetTitleByKey("Alert/alert_title_confirm"); }
    CommonAlertPopup& SetTitleWarning() { return SetTitleByKey("Alert/alert_title_warning"); }

    // The show flag lets a caller pass a condition inside the chain instead of breaking it up with
    // an if. It comes last in each of the button calls.
    CommonAlertPopup& ShowScButton(const std::string& buttonKey, float sum, ButtonCallback callback, bool show);
    CommonAlertPopup& ShowHcButton(const std::string& buttonKey, float sum, ButtonCallback callback, bool show);
    CommonAlertPopup& ShowRegularButton(const std::string& buttonKeyOrText, ButtonCallback callback, bool show);
    CommonAlertPopup& ShowOkButton(ButtonCallback callback, bool show);
    CommonAlertPopup& ShowConfirmButton(ButtonCallback callback, bool show);
    CommonAlertPopup& ShowBuildButton(const std::string& buttonKeyOrText, ButtonCallback callback, bool show);
    CommonAlertPopup& ShowVidButton(const std::string& buttonKeyOrText, ButtonCallback callback, bool show);
    CommonAlertPopup& ShowBoosterButton(ButtonCallback callback, int time, bool show);

    // Each of these passes its own image field by reference to ShowTopImage, so a new plain
    // picture needs a field, a line here and an entry in the described list below.
    CommonAlertPopup& ShowBuilderMinionImage(bool show) { return ShowTopImage(imageBuilderMinion, show); }
    CommonAlertPopup& ShowPoliceImage(bool show) { return ShowTopImage(imagePolice, show); }
    CommonAlertPopup& ShowFireImage(bool show) { return ShowTopImage(imageFire, show); }
    CommonAlertPopup& ShowRecyclingImage(bool show) { return ShowTopImage(imageRecycling, show); }
    CommonAlertPopup& ShowHealthImage(bool show) { return ShowTopImage(imageHealth, show); }
    CommonAlertPopup& ShowCashRainImage(bool show) { return ShowTopImage(imageCashRain, show); }
    CommonAlertPopup& ShowRichQuennetImage(bool show) { return ShowTopImage(imageRichQuennet, show); }
    CommonAlertPopup& ShowStarsImage(bool show) { return ShowTopImage(imageStars, show); }
    CommonAlertPopup& ShowMoodImage(bool show, int satisfactionLevel);
    // Sad is the mood picture at satisfaction level 0, so ShowSadMoodImage(true) is the same as
    // ShowMoodImage(true, 0).
    CommonAlertPopup& ShowSadMoodImage(bool show) { return ShowMoodImage(show, 0); }

    // Takes a bare number of seconds, with no delegate to follow and no callback to run at an end,
    // unlike ShowTimerCountdown.
    CommonAlertPopup& ShowTimerFix(int sec, bool show);
    // The delegate comes as a shared_ptr, so the popup can keep it alive even after the caller has
    // let go of its own pointer.
    CommonAlertPopup& ShowTimerCountdown(std::shared_ptr<ITimerDelegate> td, Action completeCallback);
    void OnTick(const EventData& ed);

    CommonAlertPopup& PersistPopupWhenButtonIsPressed();
    CommonAlertPopup& SetHideCallback(Action c);
    void SetButtonCallback(CommonAlertButton& btn, ButtonCallback callback);
    void RemoveOptionalElements();

    void OnStarted() override;
    // The close button takes the same way out as a call to Hide from code, so work needed at every
    // closing belongs in Hide and not here.
    void OnCloseButton() override { Hide(); }
    /// Closes the alert only while it is the open popup: another popup may have taken its place.
    static void CloseIfShown();
    void Hide() override;
    using DefaultPopup::Show;

    bool persists() const { return persistPopupWhenButtonIsPressed; }

    // A new scene reference must be added to this list too, or code that walks the described
    // members will not see it. The two empty lists stand for protected and private members, so the
    // countdown and callback fields are not described.
    BOOST_DESCRIBE_CLASS(CommonAlertPopup, (DefaultPopup),
                         (buttonSc, buttonHc, buttonText, buttonBuild, buttonVid, buttonBooster, title, desc,
                          timerProgressBar, timerContainer, topImageContainer, topSpriteBackgroundRed,
                          topSpriteBackgroundGreen, topSpriteBackgroundYellow, topImageBackground, moodText,
                          imageBuilderMinion, imageMood, imagePolice, imageFire, imageRecycling, imageHealth,
                          imageCashRain, imageRichQuennet, imageStars, imageMoodSmiley),
                         (), ())

private:
    CommonAlertPopup& ShowButton(mw::Ref<CommonAlertButton>& button, const std::string& keyOrText,
                                 ButtonCallback callback, bool show);
    // Takes the reference field itself, not a name or an index, so the inline picture methods
    // above need no lookup table.
    CommonAlertPopup& ShowTopImage(mw::Ref<mw::GameObject>& image, bool show);
    void StopCountdown();

    // Shared ownership: while this is set the delegate cannot be destroyed under the popup.
    std::shared_ptr<ITimerDelegate> timerDelegate;
    /// The seconds the countdown showed when it began: the bar fills from there to its end.
    int timerStartSeconds = 0;
    // Both actions keep whatever their lambdas captured until they are replaced or cleared, so a
    // capture by reference must outlive the popup's use of it.
    Action timerCompleteCallback;
    Action hideCallback;
    // False by default, so a popup stays up after a button press only if the chain asked for it;
    // other code reads it through persists().
    bool persistPopupWhenButtonIsPressed = false;
};

}  // namespace Vornhollow
