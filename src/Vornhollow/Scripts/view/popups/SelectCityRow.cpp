/*
 * Fills one city row and reacts to its buttons. Setup writes the fixed texts and starts the
 * picture cycle, then UpdateState picks one of three layouts: under development, locked or open.
 * OnTick refreshes cash and idle earnings only while their objects are active, so the layout also
 * decides what is updated. The unlock buttons run a check before their command and do not redraw
 * the row; the popup does that through UpdateState and StartUnlockAnimation when the unlock event
 * arrives.
 */
#include "Vornhollow/Scripts/view/popups/SelectCityRow.h"

#include <string>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/ChangeCityCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/UnlockCityCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/SelectCityPopup.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SelectCityRow);

namespace {

std::string Trans(const std::string& key) { return PresentationUtil::Trans(key); }

// One loop of the picture cycle takes 0.5 s out, 0.5 s in and 3 s of rest, 4 s in all, so 1000
// loops last about 67 minutes.
constexpr float kPictureFadeSeconds = 0.5f;
constexpr float kPictureShownSeconds = 3;
constexpr int kPictureLoops = 1000;
// After a wait of 1 s the mark grows for 1 s while it fades for 2 s, so the whole animation ends
// after about 3 s.
constexpr float kCheckmarkDelay = 1;
constexpr float kCheckmarkGrowSeconds = 1;
constexpr float kCheckmarkFadeSeconds = 2;
constexpr float kCheckmarkScale = 3;

void ShowAll(std::initializer_list<const mw::Ref<mw::GameObject>*> objects, bool shown) {
    for (const auto* object : objects) widget::Show(*object, shown);
}

std::string Percent(int percent) { return std::to_string(percent) + "%"; }

}  // namespace

void SelectCityRow::Setup(int pCityIndex) {
    // Must come first: the name, picture, price and state below are all looked up by this index.
    cityIndex = pCityIndex;
    gameObject().SetName("City" + std::to_string(cityIndex));
    cityImgIndex = 0;
    if (auto* image = cityImg.TryGet()) image->texture = PresentationUtil::GetCitySprite(cityIndex, 0);
    unlockPrice = DistrictProxy::GetUnlockCityPrice(cityIndex);

    // Clears what a template may have left visible. UpdateState never hides underDevButton, and
    // checkMarkCenter is shown only by the unlock animation, so both depend on being hidden here.
    ShowAll({&unlockButtons, &unlockByProgressButton, &unlockByHCButton, &underDevButton, &checkMarkCenter}, false);
    // A starting text only: for a locked city ShowUnlockButtons replaces it with the real percent.
    widget::Show(unlockByProgressTitle, Trans("progress") + ": 0%");
    widget::Show(unlockByProgressValue, Trans("unlock_by_progress"));
    widget::Show(unlockByHCTitle, Trans("unlock_now"));
    widget::Show(unlockByHCValue, PresentationUtil::FormatNumber(unlockPrice.value));
    // The small upper lines of the two buttons always have something to say here.
    for (auto* upper : {&unlockByProgressTitle, &unlockByHCTitle})
        if (auto* label = upper->TryGet()) label->gameObject().SetActive(true);
    widget::Show(underDevText, Trans("city_underdev"));
    widget::Show(switchButtonText, Trans("switch_city"));
    SetSizeBig(true);

    UpdateState();
    // The first city keeps its first picture; only the later ones cycle.
    if (cityIndex > 0) StartPictureCycle();
}

void SelectCityRow::UpdateState() {
    const std::string name = Trans("city_" + std::to_string(cityIndex));
    // Checked before the player data is asked for, so an index outside the available cities, such
    // as the initial -1, never reaches the lookup below. Cash and idle are hidden here, which also
    // makes OnTick skip them.
    if (cityIndex >= PlayerProxy::MAX_CITIES_AVAILABLE || cityIndex < 0) {
        widget::Show(titleText, name);
        ShowAll({&lockObj, &underDevButton}, true);
        ShowAll({&idleObj, &checkmarkObj, &cashObj, &unlockButtons, &unlockByHCButton, &unlockByProgressButton}, false);
        return SetSizeBig(false);
    }
    auto& player = PlayerProxy::instance();
    const CityPlayerData* city = player.GetCityPlayerData(cityIndex);
    // The row then stays as Setup left it, with the unlock buttons hidden.
    if (!city) return mw::Log::Error("SelectCityRow UpdateState no city data found for city index {}", cityIndex);

    if (city->isLocked) {
        widget::Show(titleText, name);
        widget::Show(lockObj, true);
        ShowUnlockButtons();
        ShowAll({&idleObj, &checkmarkObj, &switchButton}, false);
        SetSizeBig(false);
    } else {
        widget::Show(titleText, name + " (" + Percent(city->GetBuildProgressPercent()) + ")");
        const bool current = cityIndex == player.GetCityIndex();
        widget::Show(checkmarkObj, true);
        ShowAll({&lockObj, &unlockButtons, &unlockByHCButton, &unlockByProgressButton}, false);
        // The city being played has nowhere to switch to and earns nothing in the background, so
        // it shows neither.
        ShowAll({&switchButton, &idleObj}, !current);
        SetSizeBig(current);
        // Has to follow the line that shows idleObj, because UpdateIdle hides it again when there
        // is nothing to show.
        if (!current) UpdateIdle();
    }
    widget::Show(cashObj, true);
    UpdateCash();
}

void SelectCityRow::ShowUnlockButtons() {
    // A city is unlocked by the progress of the one before it: the row of city 2 shows how far
    // city 1 is built.
    const CityPlayerData* previous = PlayerProxy::instance().GetCityPlayerData(cityIndex - 1);
    if (!previous) return;
    const int percent = previous->GetBuildProgressPercent();
    ShowAll({&unlockButtons, &unlockByProgressButton}, true);
    widget::Show(unlockByProgressTitle, Trans("progress") + ": " + Percent(percent));
    widget::Show(unlockByProgressValue, Trans("unlock"));
    // At 60 percent both buttons show and the background's top is 0. At 100 percent the progress
    // button is enough, the gem button goes and the top becomes 150.
    const bool byGems = percent < 100;
    widget::Show(unlockByHCButton, byGems);
    // With one button it sits lower, in the middle of the space that two would share.
    auto* background = unlockButtonsBg.TryGet();
    if (auto* rect = background ? background->GetComponent<mw::RectTransform>() : nullptr)
        RectTransformHelper::SetTop(*rect, byGems ? 0 : kSingleButtonTop);
}

void SelectCityRow::SetSizeBig(bool big) {
    sizeBig_ = big;
    auto* container = cityImageContainer.TryGet();
    if (auto* rect = container ? container->GetComponent<mw::RectTransform>() : nullptr)
        RectTransformHelper::SetBottom(*rect, big ? 0 : kSmallPictureGap);
}

void SelectCityRow::OnTick() {
    // Once UpdateIdle has hidden its object the tick leaves it alone, until an UpdateState shows
    // it again.
    if (auto* cash = cashObj.TryGet(); cash && cash->activeSelf()) UpdateCash();
    if (auto* idle = idleObj.TryGet(); idle && idle->activeSelf()) UpdateIdle();
}

void SelectCityRow::UpdateCash() {
    const CityPlayerData* city = PlayerProxy::instance().GetCityPlayerData(cityIndex);
    if (city) widget::Show(cashText, PresentationUtil::CurrencyShort(city->softCurrency));
}

void SelectCityRow::UpdateIdle() {
    const auto& player = PlayerProxy::instance();
    const float minutes = player.GetTimeCityWentToBackground(cityIndex).MinutesPassed();
    const float perMinute = player.GetIdleSoftCurrencyByCity(cityIndex);
    // No time away or no income means there is no amount worth showing, so the object goes instead
    // of reading zero.
    if (minutes <= 0 || perMinute <= 0) return widget::Show(idleObj, false);
    // Minutes away times income per minute: 90 minutes at 200 a minute show as 18000 in short
    // form.
    widget::Show(idleText, PresentationUtil::CurrencyShort(minutes * perMinute));
}

void SelectCityRow::OnButtonUnlockByProgress() {
    UnlockCityCmd command;
    // A set result means that the unlock is refused: the button shakes and the command is not run.
    if (command.CheckByProgress(cityIndex)) return ShakeUtil::Shake(unlockByProgressButton.TryGet());
    command.RunByProgress(cityIndex);
}

void SelectCityRow::OnButtonUnlockByCurrency() {
    UnlockCityCmd command;
    // Holds what the player lacks, or nothing when the price can be paid. The toast needs the
    // value, so unlike the progress check it is kept.
    const auto missing = ShortOf(command.CheckByCurrency(cityIndex));
    if (!missing) return command.RunByCurrency(cityIndex);
    ShakeUtil::Shake(unlockByHCButton.TryGet());
    ScreenProxy::instance().ShowPopupToast(*missing, 0);
}

void SelectCityRow::OnButtonSelect() {
    // Closing first ends the popup's subscriptions, so events raised by the city change no longer
    // reach the rows through it.
    SelectCityPopup::instance->Hide();
    ChangeCityCmd().Run(cityIndex);
}

void SelectCityRow::StartUnlockAnimation() {
    auto* mark = checkMarkCenter.TryGet();
    if (!mark) return;
    // The callbacks run later, when the row may be gone, so they capture references that can be
    // checked instead of raw pointers.
    const auto target = mw::Ref<mw::GameObject>(mark);
    auto* image = mark->GetComponent<mw::UiImage>();
    const auto graphic = mw::Ref<mw::UiImage>(image);
    auto& sequence = mw::Tweens::Sequence();
    sequence.AppendInterval(kCheckmarkDelay).AppendCallback([target, graphic] {
        auto* alive = target.TryGet();
        if (!alive) return;
        alive->SetActive(true);
        // An earlier run leaves the mark large and faded out, so scale and alpha are reset before
        // it grows from 1 to 3.
        alive->transform().SetLocalScale(mw::Vec3(1));
        if (auto* shown = graphic.TryGet()) shown->color.a = 1;
    });
    sequence.Append(
        mw::Tweens::Scale(target, mw::Vec3(kCheckmarkScale), kCheckmarkGrowSeconds).SetEase(mw::Ease::OutElastic));
    // Without an image on the mark there is no alpha to fade, and only the growth plays.
    if (image)
        sequence.Join(mw::Tweens::Fade(
            target, [graphic] { return graphic->color.a; }, [graphic](const float& a) { graphic->color.a = a; }, 0,
            kCheckmarkFadeSeconds));
    sequence.SetTarget(target);
}

void SelectCityRow::StartPictureCycle() {
    // Setting a row up again would otherwise leave the old cycle running and fading the same
    // image.
    StopPictureCycle();
    auto* image = cityImg.TryGet();
    if (!image) return;
    const auto graphic = mw::Ref<mw::UiImage>(image);
    const auto self = mw::Ref<SelectCityRow>(this);
    const auto get = [graphic] { return graphic->color.a; };
    const auto set = [graphic](const float& a) { graphic->color.a = a; };
    auto& cycle = mw::Tweens::Sequence();
    cycle.Append(mw::Tweens::Fade(mw::Ref<mw::Object>(&image->gameObject()), get, set, 0, kPictureFadeSeconds))
        .AppendCallback([self] {
            if (auto* alive = self.TryGet()) alive->NextPicture();
        })
        .Append(mw::Tweens::Fade(mw::Ref<mw::Object>(&image->gameObject()), get, set, 1, kPictureFadeSeconds))
        .AppendInterval(kPictureShownSeconds)
        .SetLoops(kPictureLoops);
    cycle.SetTarget(mw::Ref<mw::Object>(&image->gameObject()));
    // Kept so that StopPictureCycle can end the cycle before its loops are over.
    imgSwitchSequence = mw::TweenHandle(cycle);
}

void SelectCityRow::NextPicture() {
    auto* image = cityImg.TryGet();
    if (!image) return;
    auto picture = PresentationUtil::GetCitySprite(cityIndex, cityImgIndex);
    // The number of pictures is not known here: a missing one marks the end. With three pictures,
    // index 3 finds none, picture 0 is shown and the index moves on to 1.
    if (!picture) {
        cityImgIndex = 0;
        picture = PresentationUtil::GetCitySprite(cityIndex, 0);
    }
    image->texture = picture;
    ++cityImgIndex;
}

// Also called when no cycle was ever started, as for city 0, so Kill has to accept an empty
// handle.
void SelectCityRow::StopPictureCycle() { imgSwitchSequence.Kill(); }

// Being enabled again does not restart the cycle; only Setup does.
void SelectCityRow::OnDisable() { StopPictureCycle(); }

void SelectCityRow::OnDestroy() { StopPictureCycle(); }

}  // namespace Vornhollow
