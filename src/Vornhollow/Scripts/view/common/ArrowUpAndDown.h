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

// A change with its direction: a green arrow up, a red arrow down, or two grey ones for none.
namespace Vornhollow {

class ArrowUpAndDown : public mw::Component {
public:
    mw::Ref<mw::GameObject> greyUp;
    mw::Ref<mw::GameObject> greyDown;
    mw::Ref<mw::GameObject> greenUp;
    mw::Ref<mw::GameObject> redDown;
    mw::Ref<mw::Label> valueText;

    std::string_view TypeName() const override { return "ArrowUpAndDown"; }
    void SetValue(int val);

    BOOST_DESCRIBE_CLASS(ArrowUpAndDown, (mw::Component), (greyUp, greyDown, greenUp, redDown, valueText), (), ())
};

}  // namespace Vornhollow
