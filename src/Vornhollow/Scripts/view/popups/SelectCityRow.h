/*
 * Declares the row component that shows one city and offers the ways to open it or move to it.
 * Setup must run first, since the other methods depend on cityIndex; after that UpdateState can be
 * called whenever the city changes and OnTick on each screen tick. The private methods each redraw
 * one part of the row or run its picture cycle.
 */
#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// One city in the city selection: its picture, name and build percent, its cash and idle earnings, and the unlock
// or switch buttons its state allows.
namespace Vornhollow {

class SelectCityRow : public mw::Component {
public:
    // Bottom offset of the picture in rows that are not the current city; the big form uses 0.
    static constexpr float kSmallPictureGap = 50;
    static constexpr float kSingleButtonTop = 150;

    // Stays -1 until Setup, and UpdateState treats a negative index like a city under development.
    int cityIndex = -1;
    CurrencyData unlockPrice;

    mw::Ref<mw::Label> titleText;
    mw::Ref<mw::UiImage> cityImg;
    mw::Ref<mw::GameObject> cityImageContainer;
    mw::Ref<mw::GameObject> checkmarkObj;
    mw::Ref<mw::GameObject> lockObj;
    mw::Ref<mw::GameObject> checkMarkCenter;
    mw::Ref<mw::GameObject> cashObj;
    mw::Ref<mw::Label> cashText;
    mw::Ref<mw::GameObject> idleObj;
    mw::Ref<mw::Label> idleText;
    mw::Ref<mw::GameObject> unlockButtons;
    mw::Ref<mw::GameObject> unlockButtonsBg;
    mw::Ref<mw::GameObject> unlockByHCButton;
    mw::Ref<mw::Label> unlockByHCTitle;
    mw::Ref<mw::Label> unlockByHCValue;
    mw::Ref<mw::GameObject> unlockByProgressButton;
    mw::Ref<mw::Label> unlockByProgressTitle;
    mw::Ref<mw::Label> unlockByProgressValue;
    mw::Ref<mw::GameObject> underDevButton;
    mw::Ref<mw::Label> underDevText;
    mw::Ref<mw::GameObject> switchButton;
    mw::Ref<mw::Label> switchButtonText;

    std::string_view TypeName() const override { return "SelectCityRow"; }

    void Setup(int pCityIndex);
    void UpdateState();
    void OnTick();
    void StartUnlockAnimation();

    void OnButtonUnlockByProgress();
    void OnButtonUnlockByCurrency();
    void OnButtonSelect();

    bool sizeBig() const { return sizeBig_; }

    // The three button handlers are listed beside the fields so that they can be found by name.
    // The index, the price and the cycle's state are set in code and left out.
    BOOST_DESCRIBE_CLASS(SelectCityRow, (mw::Component),
                         (titleText, cityImg, cityImageContainer, checkmarkObj, lockObj, checkMarkCenter, cashObj,
                          cashText, idleObj, idleText, unlockButtons, unlockButtonsBg, unlockByHCButton,
                          unlockByHCTitle, unlockByHCValue, unlockByProgressButton, unlockByProgressTitle,
                          unlockByProgressValue, underDevButton, underDevText, switchButton, switchButtonText,
                          OnButtonUnlockByProgress, OnButtonUnlockByCurrency, OnButtonSelect),
                         (), ())

protected:
    // Both overrides stop the picture cycle, so it does not go on for a row that is hidden or
    // gone.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetSizeBig(bool big);
    void ShowUnlockButtons();
    void UpdateCash();
    void UpdateIdle();
    void StartPictureCycle();
    void NextPicture();
    void StopPictureCycle();

    // The picture that NextPicture tries next, not the one on screen.
    int cityImgIndex = 0;
    mw::TweenHandle imgSwitchSequence;
    // Remembers the last SetSizeBig call, for sizeBig() to report.
    bool sizeBig_ = true;
};

}  // namespace Vornhollow
