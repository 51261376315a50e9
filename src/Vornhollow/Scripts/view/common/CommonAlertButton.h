#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class GameObject;
class Label;
}  // namespace mw

// A button of the alert and of the purchase popup's prices: a title, a small line above it (a price or a duration)
// and what a press runs.
namespace Vornhollow {

class CommonAlertButton : public mw::Component {
public:
    using Callback = std::function<void(CommonAlertButton&)>;

    mw::Ref<mw::Label> upperText;
    /// What holds the small line with its picture, when more than the text does; shown and hidden with the text.
    mw::Ref<mw::GameObject> upperLine;
    mw::Ref<mw::Label> buttonText;
    Callback callback;

    std::string_view TypeName() const override { return "CommonAlertButton"; }

    CommonAlertButton& SetActive(bool a);
    CommonAlertButton& SetCallback(Callback c);
    /// A key with a translation shows its translation; any other text shows as it is.
    CommonAlertButton& SetTitleByKeyOrText(const std::string& keyOrText);
    CommonAlertButton& SetUpperText(const std::string& text);
    void OnButtonPress();

    BOOST_DESCRIBE_CLASS(CommonAlertButton, (mw::Component), (upperText, upperLine, buttonText, OnButtonPress), (), ())
};

}  // namespace Vornhollow
