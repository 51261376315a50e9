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

// A short status bar that grows with its share and turns red, yellow or green, with the number it stands for.
namespace Vornhollow {

class TitledProgressBar : public mw::Component {
public:
    mw::Ref<mw::GameObject> upButton;
    mw::Ref<mw::Label> centerNumber;
    mw::Ref<mw::GameObject> imgProgressGreen;
    mw::Ref<mw::GameObject> imgProgressYellow;
    mw::Ref<mw::GameObject> imgProgressRed;
    mw::Ref<mw::GameObject> upIcon;
    mw::Ref<mw::GameObject> downIcon;

    std::string_view TypeName() const override { return "TitledProgressBar"; }
    void Setup(float percent, float valueInText);
    static void SetWidth(mw::GameObject& obj, float percent);

    BOOST_DESCRIBE_CLASS(TitledProgressBar, (mw::Component),
                         (upButton, centerNumber, imgProgressGreen, imgProgressYellow, imgProgressRed, upIcon,
                          downIcon),
                         (), ())

protected:
    void Start() override;
};

}  // namespace Vornhollow
