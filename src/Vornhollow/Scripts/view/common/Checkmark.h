#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// A box that is ticked or not; the owner hears of every change.
namespace Vornhollow {

class Checkmark : public mw::Component {
public:
    mw::Ref<mw::GameObject> on;
    mw::Ref<mw::GameObject> off;

    std::string_view TypeName() const override { return "Checkmark"; }
    std::function<void()> UpdateStateCallback;

    void SetState(bool isOn);
    bool IsOn() const { return on && on->activeSelf(); }

    BOOST_DESCRIBE_CLASS(Checkmark, (mw::Component), (on, off), (), ())
};

}  // namespace Vornhollow
