#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

// Marks the interface layer that holds the popups and their backdrop.
namespace Vornhollow {

class PopupCanvas : public mw::Component {
public:
    std::string_view TypeName() const override { return "PopupCanvas"; }
    BOOST_DESCRIBE_CLASS(PopupCanvas, (mw::Component), (), (), ())
};

}  // namespace Vornhollow
