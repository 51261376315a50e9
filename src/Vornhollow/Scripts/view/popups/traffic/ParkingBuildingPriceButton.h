#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
}

// One rent step of a parking building's popup: the rent per space, or free, on a green face when it is the step in
// force and a blue one otherwise. A press hands the button to the popup.
namespace Vornhollow {

class ParkingBuildingPriceButton : public mw::Component {
public:
    mw::Ref<mw::Label> buttonText;
    mw::Ref<mw::GameObject> bgGreen;
    mw::Ref<mw::GameObject> bgBlue;

    std::string_view TypeName() const override { return "ParkingBuildingPriceButton"; }

    void SetFree();
    /// The rent per space, in cash.
    void SetPrice(float p);
    void SelectState() { SetSelected(true); }
    void UnSelectState() { SetSelected(false); }
    void SetSelected(bool selected);
    void OnPress();

    BOOST_DESCRIBE_CLASS(ParkingBuildingPriceButton, (mw::Component), (buttonText, bgGreen, bgBlue, OnPress), (), ())
};

}  // namespace Vornhollow
