#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/scene/Component.h"

namespace mw {

/// Clips what its object's children draw, and where they can be pressed, to the object's rectangle.
class RectMask : public Component {
public:
    std::string_view TypeName() const override { return "RectMask"; }

    BOOST_DESCRIBE_CLASS(RectMask, (Component), (), (), ())
};

}  // namespace mw
