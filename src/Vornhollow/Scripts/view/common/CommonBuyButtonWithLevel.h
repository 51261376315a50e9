#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
}  // namespace mw

// A level-up button: the level above, the price below, and a greyed face once the top level is reached.
namespace Vornhollow {

class CommonBuyButtonWithLevel : public mw::Component {
public:
    mw::Ref<mw::Label> topLevelText;
    mw::Ref<mw::Label> priceText;
    mw::Ref<mw::GameObject> coinObj;
    mw::Ref<mw::GameObject> activeImg;
    mw::Ref<mw::GameObject> inactiveImg;
    mw::OptionalRef<mw::GameObject> arrowUp;
    bool MaxReached = false;

    std::string_view TypeName() const override { return "CommonBuyButtonWithLevel"; }
    /// Pops the level when it changed and `animate` asks for it.
    void SetTopLevelText(const std::string& text, bool animate);
    void SetPrice(float val);
    void SetMaxReached();

    BOOST_DESCRIBE_CLASS(CommonBuyButtonWithLevel, (mw::Component),
                         (topLevelText, priceText, coinObj, activeImg, inactiveImg, arrowUp, MaxReached, SetMaxReached),
                         (), ())
};

}  // namespace Vornhollow
