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
class UiImage;
}  // namespace mw

// A bar with its progress written on it: a percentage, a count of a total, or any title.
namespace Vornhollow {

class CommonProgressBar : public mw::Component {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::UiImage> barImg;

    std::string_view TypeName() const override { return "CommonProgressBar"; }
    void Setup(float percent);
    void Setup(int curValue, int maxValue);
    void Setup(int curValue, int maxValue, const std::string& titleStr);

    BOOST_DESCRIBE_CLASS(CommonProgressBar, (mw::Component), (title, barImg), (), ())
};

}  // namespace Vornhollow
