#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

// In the store screenshot scenes, shows the text whose key is its parent's name.
namespace Vornhollow {

class ScreenshotLocaText : public mw::Component {
public:
    std::string_view TypeName() const override { return "ScreenshotLocaText"; }
    BOOST_DESCRIBE_CLASS(ScreenshotLocaText, (mw::Component), (), (), ())

protected:
    void Start() override;
};

}  // namespace Vornhollow
