#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class UiImage;
}

// A bar of supply against need: green from half full, red below.
namespace Vornhollow {

class ResourcesProgressBar : public mw::Component {
public:
    mw::Ref<mw::UiImage> greenBar;
    mw::Ref<mw::UiImage> redBar;
    mw::Ref<mw::GameObject> usageLine;

    std::string_view TypeName() const override { return "ResourcesProgressBar"; }

    void UpdateValues(float bar, float lineBar);

    BOOST_DESCRIBE_CLASS(ResourcesProgressBar, (mw::Component), (greenBar, redBar, usageLine), (), ())
};

}  // namespace Vornhollow
