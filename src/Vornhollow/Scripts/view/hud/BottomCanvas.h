#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

// Marks the canvas that carries the bottom bar; it does nothing of its own.
namespace Vornhollow {

class BottomCanvas : public mw::Component {
public:
    std::string_view TypeName() const override { return "BottomCanvas"; }

    BOOST_DESCRIBE_CLASS(BottomCanvas, (mw::Component), (), (), ())
};

}  // namespace Vornhollow
