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

// Holds the title of a layout element, so that its owner reaches it without a path.
namespace Vornhollow {

class ElementWithTitleChild : public mw::Component {
public:
    mw::Ref<mw::Label> Title;

    std::string_view TypeName() const override { return "ElementWithTitleChild"; }

    BOOST_DESCRIBE_CLASS(ElementWithTitleChild, (mw::Component), (Title), (), ())
};

}  // namespace Vornhollow
