#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
class RectTransform;
class UiImage;
}  // namespace mw

// The rows of a department's popup: the service's problem rate over the whole city, one staff figure per
// improvement level, and the service cars bought for gems.
namespace Vornhollow {

struct CHFData;

/// The coloured card behind the rate: one authored picture per service, the shown one in `img`.
class CHFBackground : public mw::Component {
public:
    mw::Ref<mw::GameObject> crimeBg;
    mw::Ref<mw::GameObject> healthBg;
    mw::Ref<mw::GameObject> fireBg;
    mw::Ref<mw::GameObject> img;

    std::string_view TypeName() const override { return "CHFBackground"; }
    void Setup(CHFType chfType);

    BOOST_DESCRIBE_CLASS(CHFBackground, (mw::Component), (crimeBg, healthBg, fireBg), (), ())
};

class CHFRateRow : public mw::Component {
public:
    /// The bar's width at a rate of 1.
    static constexpr float kBarWidth = 360;

    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> value;
    mw::Ref<CHFBackground> background;
    mw::Ref<mw::UiImage> bar;
    mw::Ref<mw::UiImage> icon;

    std::string_view TypeName() const override { return "CHFRateRow"; }
    void Setup(const CHFData& chfData);
    void UpdateValues(const CHFData& chfData);

    /// "46%" for 0.456.
    static std::string RateText(float currentValue);
    /// How far the bar stops short of its full width: 195.84 for 0.456.
    static float BarInset(float currentValue) { return kBarWidth - currentValue * kBarWidth; }

    BOOST_DESCRIBE_CLASS(CHFRateRow, (mw::Component), (title, value, background, bar, icon), (), ())
};

/// One staff level: the service's character in a filled slot once the department has reached that level.
class CHFPeopleButton : public mw::Component {
public:
    mw::Ref<mw::UiImage> presentIcon;
    mw::Ref<mw::UiImage> emptyIcon;

    std::string_view TypeName() const override { return "CHFPeopleButton"; }
    /// A slot filled while shown pops when `animate` is set.
    void Setup(CHFType type, bool active, bool animate);

    BOOST_DESCRIBE_CLASS(CHFPeopleButton, (mw::Component), (presentIcon, emptyIcon), (), ())
};

class CHFBuildingCarsRow : public mw::Component {
public:
    static constexpr float kHeight = 460;
    static constexpr float kHeightAtMax = 320;

    mw::Ref<mw::UiImage> symbolImg;
    mw::Ref<mw::UiImage> teaserImg;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> totalCarsText;
    mw::Ref<mw::Label> buyCarTitleText;
    mw::Ref<mw::Label> addPercentText;
    mw::Ref<mw::Label> costsText;
    mw::Ref<mw::GameObject> buyCarsButton;
    CHFType type = CHFType::UNKNOWN;
    int prevCars = 0;
    /// The gem price of the next car.
    CurrencyData costs;

    std::string_view TypeName() const override { return "CHFBuildingCarsRow"; }
    CHFBuildingCarsRow& Setup(CHFType chfType);
    void UpdateValues();
    void OnBuyButton();

    BOOST_DESCRIBE_CLASS(CHFBuildingCarsRow, (mw::Component),
                         (symbolImg, teaserImg, title, totalCarsText, buyCarTitleText, addPercentText, costsText,
                          buyCarsButton, OnBuyButton),
                         (), ())

private:
    const CHFData* data() const;
    std::string buyTitle;
};

}  // namespace Vornhollow
