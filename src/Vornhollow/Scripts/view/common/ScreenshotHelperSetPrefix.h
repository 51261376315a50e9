#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

// Marks the root of a store screenshot scene; it does nothing by itself.
namespace Vornhollow {

class ScreenshotHelperSetPrefix : public mw::Component {
public:
    std::string_view TypeName() const override { return "ScreenshotHelperSetPrefix"; }
    BOOST_DESCRIBE_CLASS(ScreenshotHelperSetPrefix, (mw::Component), (), (), ())
};

}  // namespace Vornhollow
