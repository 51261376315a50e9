#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/Component.h"

namespace mw {
class UiImage;
class UiTexture;
}  // namespace mw

// A row of what a building asks for: a title and a value, with an optional coin after the value.
namespace Vornhollow {

class RequestBuildingRow : public mw::Component {
public:
    static constexpr float kValueRight = -20;
    static constexpr float kValueRightWithIcon = -75;

    mw::Ref<mw::UiImage> optionalIcon;
    mw::Ref<mw::Label> textTitle;
    mw::Ref<mw::Label> textValue;

    std::string_view TypeName() const override { return "RequestBuildingRow"; }
    void Setup(const std::string& titleKey, const std::string& value);
    void SetOptionalIconCoin(std::shared_ptr<mw::UiTexture> picture);

    BOOST_DESCRIBE_CLASS(RequestBuildingRow, (mw::Component), (optionalIcon, textTitle, textValue), (), ())

private:
    void SetValueRight(float right);
};

}  // namespace Vornhollow
