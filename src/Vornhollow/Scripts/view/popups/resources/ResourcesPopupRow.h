#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// A line of a utility's popup: a title and a value that pops when it changes.
namespace Vornhollow {

class ResourcesBackground;

class ResourcesPopupRow : public mw::Component {
public:
    mw::Ref<mw::Label> titleText;
    mw::Ref<mw::Label> valueText;
    /// Tinted for the utility where the row has a backdrop of its own.
    mw::OptionalRef<ResourcesBackground> background;
    mw::Ref<mw::UiImage> icon;

    std::string_view TypeName() const override { return "ResourcesPopupRow"; }

    void Setup(ResourceType rt, const std::string& title);
    void SetValue(const std::string& val, bool animate);
    void SetValue(int val, bool animate);

    BOOST_DESCRIBE_CLASS(ResourcesPopupRow, (mw::Component), (titleText, valueText, background, icon), (), ())
};

}  // namespace Vornhollow
