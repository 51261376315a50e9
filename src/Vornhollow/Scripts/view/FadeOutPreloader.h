#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class GameObject;
}

// Names the content of the preloader's screen for scenes that place it; the preloader goes away on its own.
namespace Vornhollow {

class FadeOutPreloader : public mw::Component {
public:
    mw::Ref<mw::GameObject> content;

    std::string_view TypeName() const override { return "FadeOutPreloader"; }

    BOOST_DESCRIBE_CLASS(FadeOutPreloader, (mw::Component), (content), (), ())
};

}  // namespace Vornhollow
