#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Layout settings that authored screens carry for the browser build. The interface's own anchors and self-sizing rows
// already fit every window, so nothing reads them.
namespace Vornhollow {

class WebGlTransformChanges : public mw::Component {
public:
    bool scaleThird = false;
    bool scaleHalf = false;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float posY = 0;
    float height = 0;
    bool pivotUpdate = false;
    mw::Vec2 pivot{0.5f, 0.5f};
    bool constantWidthUpdate = false;
    float constantWidth = 0;
    bool makeInvisible = false;

    std::string_view TypeName() const override { return "WebGlTransformChanges"; }

    BOOST_DESCRIBE_CLASS(WebGlTransformChanges, (mw::Component),
                         (scaleThird, scaleHalf, left, right, top, bottom, posY, height, pivotUpdate, pivot,
                          constantWidthUpdate, constantWidth, makeInvisible),
                         (), ())
};

}  // namespace Vornhollow
