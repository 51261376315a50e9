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

// A bar with a number on it, such as the reward of a district.
namespace Vornhollow {

class CommonBar : public mw::Component {
public:
    mw::Ref<mw::Label> valueText;

    std::string_view TypeName() const override { return "CommonBar"; }
    void SetValue(float val);
    void SetCurrencyLong(float val);
    void SetText(const std::string& txt) { widget::Show(valueText, txt); }

    BOOST_DESCRIBE_CLASS(CommonBar, (mw::Component), (valueText), (), ())
};

}  // namespace Vornhollow
