/*
 * Declares a mediator whose private Listen ties model events and ticks to the public Update
 * methods, which set what is visible. The On...Button methods are the click side and are listed in
 * the class description together with the widget references, while the private state stays out of
 * it.
 */
#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

namespace mw {
class RectTransform;
class UiImage;
}  // namespace mw

// The column of round buttons at the top right of the city: settings, the overview, the city's mood, the change of
// city and the seasonal and helper buttons. It decides when each shows and what it opens.
namespace Vornhollow {

class TopRightMediator : public DefaultMediator {
public:
    // Inclusive: the button is hidden at 5 activated buildings and shown at 6.
    static constexpr int kBuildingsForSatisfaction = 6;
    // Inclusive, unlike the minions level below.
    static constexpr int kSantaDistrictLevel = 3;
    static constexpr int kSantaMinBuildings = 3;
    static constexpr int kDecember = 12;
    // Exclusive: without a booster the button first shows at level 9.
    static constexpr int kMinionsDistrictLevel = 8;
    static constexpr float kArrowSwing = 20;
    // Full swings; doubled for the tween, which counts out and back separately, so 1000 becomes
    // 2000.
    static constexpr int kArrowLoops = 1000;

    mw::Ref<mw::GameObject> satisfactionButton;
    mw::Ref<mw::UiImage> satisfactionImage;
    mw::Ref<mw::GameObject> settingsButton;
    mw::Ref<mw::GameObject> changeCityButton;
    // Shown only while changeCityButton is shown too.
    mw::Ref<mw::GameObject> changeCityButtonArrow;
    mw::Ref<mw::GameObject> santaBTN;
    mw::Ref<mw::GameObject> minionsButton;

    std::string_view TypeName() const override { return "TopRightMediator"; }

    void OnStartUpMediator(bool start) override;
    void OnTick(const EventData& ed);
    void OnHideUi(const EventData& ed);
    // Also serves street and building activations, as the update counts the buildings itself.
    void OnSatisfactionChanged(const EventData& /*ed*/) { UpdateSatisfactionButton(); }
    // Serves both a built city and an unlocked district.
    void OnCityProgress(const EventData& /*ed*/) { UpdateChangeCityButton(); }

    void OnSatisfactionButton();
    void OnChangeCityButton();
    void OnSantaInfoButton();
    void OnMinionsButton();
    void OnSettingsButton();
    void OnStatusButton();

    void UpdateNotch();
    void UpdateChangeCityButton();
    void UpdateSantaButton();
    void UpdateMinionsButton();
    void UpdateSatisfactionButton();

    BOOST_DESCRIBE_CLASS(TopRightMediator, (DefaultMediator),
                         (satisfactionButton, satisfactionImage, settingsButton, changeCityButton,
                          changeCityButtonArrow, santaBTN, minionsButton, OnSatisfactionButton, OnChangeCityButton,
                          OnSantaInfoButton, OnMinionsButton, OnSettingsButton, OnStatusButton),
                         (), ())

private:
    void Listen(bool start);
    void ShowArrow(bool show);

    // Fetched from the content at each start; empty before the first.
    mw::Ref<mw::RectTransform> contentTransform;
    // Next entry of the tick table, from 0 to 2.
    int tickCounter = 0;
    // Is -1 until a level has been displayed.
    int prevSatisfactionLevel = -1;
    // Guards against connecting or disconnecting the purchase listeners twice.
    bool listensToPurchases = false;
};

}  // namespace Vornhollow
