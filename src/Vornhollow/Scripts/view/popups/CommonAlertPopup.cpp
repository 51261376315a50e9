/*
 * Fills one reusable alert with text, buttons, a picture and a timer. Show comes first, because it
 * writes the default title and clears the optional elements of the previous use; the chained calls
 * after it add what this alert needs. Button presses run through the wrapper made in
 * SetButtonCallback, and a countdown is driven by the screen tick. Hide clears everything again,
 * stops the countdown and runs the hide callback last.
 */
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"

#include <exception>

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/IdleTimeProgressBarSmall.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureLibrary.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonAlertPopup);

namespace {

void SetActive(const mw::Ref<mw::GameObject>& object, bool active) {
    if (auto* alive = object.TryGet()) alive->SetActive(active);
}

void SetText(const mw::Ref<mw::Label>& label, const std::string& text) {
    auto* alive = label.TryGet();
    if (!alive) return;
    alive->key.clear();  // a label that has not started yet would put its file's text back
    alive->SetText(text);
}

}  // namespace

void CommonAlertPopup::OnStarted() { constantWidth = false; }

// A title of one's own has to be set after this call, which overwrites it. The hide callback and
// the persist flag are left alone here, so they may be set before or after.
CommonAlertPopup& CommonAlertPopup::Show(const std::string& msg) {
    SetText(title, PresentationUtil::Trans("Alert/alert_title_info"));
    SetText(desc, msg);
    RemoveOptionalElements();
    DefaultPopup::Show();
    ScreenProxy::instance().HideTutorialArrow(nullptr);
    return *this;
}

CommonAlertPopup& CommonAlertPopup::ShowWithKey(const std::string& msgTransKey) {
    return Show(PresentationUtil::Trans(msgTransKey));
}

CommonAlertPopup& CommonAlertPopup::SetTitle(const std::string& titleStr) {
    SetText(title, titleStr);
    return *this;
}

CommonAlertPopup& CommonAlertPopup::SetTitleByKey(const std::string& key) {
    return SetTitle(PresentationUtil::Trans(key));
}

CommonAlertPopup& CommonAlertPopup::ShowButton(mw::Ref<CommonAlertButton>& button, const std::string& keyOrText,
                                               ButtonCallback callback, bool show) {
    // Followed without TryGet, unlike the pictures and the timer, so the button has to be set.
    // With show false the title and callback are still filled in, which lets a caller keep one
    // chain for both cases.
    auto& alive = *button;
    alive.SetActive(show).SetTitleByKeyOrText(keyOrText);
    SetButtonCallback(alive, std::move(callback));
    return *this;
}

CommonAlertPopup& CommonAlertPopup::ShowScButton(const std::string& buttonKey, float sum, ButtonCallback callback,
                                                 bool show) {
    buttonSc->SetUpperText(PresentationUtil::FormatNumber(sum));
    return ShowButton(buttonSc, buttonKey, std::move(callback), show);
}

CommonAlertPopup& CommonAlertPopup::ShowHcButton(const std::string& buttonKey, float sum, ButtonCallback callback,
                                                 bool show) {
    buttonHc->SetUpperText(PresentationUtil::FormatNumber(sum));
    return ShowButton(buttonHc, buttonKey, std::move(callback), show);
}

CommonAlertPopup& CommonAlertPopup::ShowRegularButton(const std::string& buttonKeyOrText, ButtonCallback callback,
                                                      bool show) {
    // The regular, OK and confirm buttons are all buttonText, so one alert can carry just one of
    // them and the last call wins.
    return ShowButton(buttonText, buttonKeyOrText, std::move(callback), show);
}

CommonAlertPopup& CommonAlertPopup::ShowOkButton(ButtonCallback callback, bool show) {
    return ShowButton(buttonText, "ok", std::move(callback), show);
}

CommonAlertPopup& CommonAlertPopup::ShowConfirmButton(ButtonCallback callback, bool show) {
    return ShowButton(buttonText, "Alert/alert_button_confirm", std::move(callback), show);
}

CommonAlertPopup& CommonAlertPopup::ShowBuildButton(const std::string& buttonKeyOrText, ButtonCallback callback,
                                                    bool show) {
    return ShowButton(buttonBuild, buttonKeyOrText, std::move(callback), show);
}

CommonAlertPopup& CommonAlertPopup::ShowVidButton(const std::string& buttonKeyOrText, ButtonCallback callback,
                                                  bool show) {
    return ShowButton(buttonVid, buttonKeyOrText, std::move(callback), show);
}

CommonAlertPopup& CommonAlertPopup::ShowBoosterButton(ButtonCallback callback, int time, bool show) {
    // Written once; the countdown updates the progress bar but not this text.
    buttonBooster->SetUpperText(PresentationUtil::GetTime(time));
    return ShowButton(buttonBooster, "use_booster_now", std::move(callback), show);
}

// Pictures shown earlier are not hidden here, so a second call adds to the first. The container is
// shared, so show false turns it off for the other pictures too.
CommonAlertPopup& CommonAlertPopup::ShowTopImage(mw::Ref<mw::GameObject>& image, bool show) {
    if (auto* background = topImageBackground.TryGet()) background->SetEnabled(false);
    SetActive(topImageContainer, show);
    SetActive(image, show);
    return *this;
}

// Levels run from 0 to 3: 0 takes the red background, 1 and 2 the yellow, 3 the green. Level 2
// thus shows yellow with the text of "people_mood_2". For another level, or an empty picture name,
// the background keeps the texture it had.
CommonAlertPopup& CommonAlertPopup::ShowMoodImage(bool show, int satisfactionLevel) {
    SetActive(topImageContainer, show);
    SetActive(imageMood, show);
    if (!show) return *this;
    if (auto* background = topImageBackground.TryGet()) {
        background->SetEnabled(true);
        const mw::PictureName* byLevel[] = {&topSpriteBackgroundRed, &topSpriteBackgroundYellow,
                                            &topSpriteBackgroundYellow, &topSpriteBackgroundGreen};
        if (satisfactionLevel >= 0 && satisfactionLevel <= 3 && !byLevel[satisfactionLevel]->empty())
            background->texture = mw::TextureLibrary::Get(byLevel[satisfactionLevel]->name);
    }
    SetText(moodText, PresentationUtil::Trans("people_mood_" + std::to_string(satisfactionLevel)));
    if (auto* smiley = imageMoodSmiley.TryGet())
        smiley->texture = PresentationUtil::GetHappinessSprite(satisfactionLevel);
    return *this;
}

CommonAlertPopup& CommonAlertPopup::ShowTimerFix(int sec, bool show) {
    // A fixed time needs no delegate and does not listen to the tick.
    if (auto* timer = timerProgressBar.TryGet()) timer->SetFixedTime(sec);
    SetActive(timerContainer, show);
    return *this;
}

// The delegate is asked for its seconds at once, so it must not be null. That first answer is kept
// as the full length of the bar.
CommonAlertPopup& CommonAlertPopup::ShowTimerCountdown(std::shared_ptr<ITimerDelegate> td, Action completeCallback) {
    timerDelegate = std::move(td);
    timerCompleteCallback = std::move(completeCallback);
    timerStartSeconds = timerDelegate->GetSeconds();
    if (auto* timer = timerProgressBar.TryGet()) timer->SetCountdown(timerStartSeconds, timerStartSeconds);
    SetActive(timerContainer, true);
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SCREEN_TICK, {this, &CommonAlertPopup::OnTick});
    return *this;
}

void CommonAlertPopup::OnTick(const EventData& /*ed*/) {
    // A tick's listeners are those present when it began, so an alert hidden earlier in the same tick still hears it.
    if (!timerDelegate) return;
    const int s = timerDelegate->GetSeconds();
    // Started at 90 seconds with 30 left, the bar gets 30 of 90.
    if (auto* timer = timerProgressBar.TryGet()) timer->SetCountdown(s, timerStartSeconds);
    // Without a complete callback the countdown goes on listening at zero until the alert is
    // hidden.
    if (s > 0 || !timerCompleteCallback) return;
    // The listener and the stored callback are both cleared before the callback runs, so it can
    // start a new countdown on this alert without having it stopped or overwritten afterwards. The
    // alert itself is not closed here.
    StopCountdown();
    const auto complete = std::move(timerCompleteCallback);
    timerCompleteCallback = nullptr;
    complete();
}

void CommonAlertPopup::StopCountdown() {
    ScreenProxy::instance().StopListening(ScreenProxy::EVENT_SCREEN_TICK, {this, &CommonAlertPopup::OnTick});
}

CommonAlertPopup& CommonAlertPopup::PersistPopupWhenButtonIsPressed() {
    // Read when a button is pressed, so it may be set before or after the buttons, and it holds
    // until Hide. A button without a callback closes the alert even so.
    persistPopupWhenButtonIsPressed = true;
    return *this;
}

CommonAlertPopup& CommonAlertPopup::SetHideCallback(Action c) {
    if (hideCallback)
        mw::Log::Error("CommonAlertPopup will overwrite an existing hideCallback, this should never happen");
    // There is room for one hide callback; a second replaces the first, which then never runs.
    hideCallback = std::move(c);
    return *this;
}

void CommonAlertPopup::SetButtonCallback(CommonAlertButton& btn, ButtonCallback callback) {
    btn.callback = [self = mw::Ref<CommonAlertPopup>(this),
                    callback = std::move(callback)](CommonAlertButton& pressed) {
        auto& alert = *self;
        if (!callback) return alert.OnCloseButton();
        if (!alert.persistPopupWhenButtonIsPressed) alert.OnCloseButton();
        callback(pressed);
    };
}

void CommonAlertPopup::RemoveOptionalElements() {
    try {
        // The timer goes first, so a tick that still arrives finds no delegate and returns, even
        // if a later step throws. An exception ends the clearing at that point, is logged, and
        // lets Show or Hide carry on.
        timerCompleteCallback = nullptr;
        timerDelegate.reset();
        if (auto* background = topImageBackground.TryGet()) background->SetEnabled(false);
        SetActive(topImageContainer, false);
        for (auto* image : {&imageBuilderMinion, &imageMood, &imagePolice, &imageFire, &imageRecycling, &imageHealth,
                            &imageCashRain, &imageRichQuennet, &imageStars})
            SetActive(*image, false);
        SetActive(timerContainer, false);
        for (auto* button : {&buttonSc, &buttonHc, &buttonText, &buttonBuild, &buttonVid, &buttonBooster}) {
            auto& alive = **button;
            alive.SetActive(false);
            alive.callback = nullptr;
        }
    } catch (const std::exception& e) {
        mw::Log::Debug("RemoveOptionalElements error");
        mw::Log::Error("{}", e.what());
    }
}

void CommonAlertPopup::CloseIfShown() {
    auto* alert = instance.TryGet();
    // The instance exists while hidden too, so it is closed just when it is the current modal
    // popup.
    if (alert && modalPopup == alert) alert->OnCloseButton();
}

void CommonAlertPopup::Hide() {
    DefaultPopup::Hide();
    persistPopupWhenButtonIsPressed = false;
    RemoveOptionalElements();
    StopCountdown();
    if (!hideCallback) return;
    // Taken out of the field before it runs, and after all the clearing above, so the callback can
    // show this alert again with new content and a new hide callback, and hiding again does not
    // repeat the old one.
    const auto hidden = std::move(hideCallback);
    hideCallback = nullptr;
    hidden();
}

}  // namespace Vornhollow
