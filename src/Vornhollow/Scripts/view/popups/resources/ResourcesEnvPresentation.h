#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Groups a scene's objects of each utility for whoever shows them; it does nothing of its own.
namespace Vornhollow {

class ResourcesEnvPresentation : public mw::Component {
public:
    std::vector<mw::Ref<mw::GameObject>> electricityElements;
    std::vector<mw::Ref<mw::GameObject>> waterElements;
    std::vector<mw::Ref<mw::GameObject>> gargabeElements;

    std::string_view TypeName() const override { return "ResourcesEnvPresentation"; }

    BOOST_DESCRIBE_CLASS(ResourcesEnvPresentation, (mw::Component),
                         (electricityElements, waterElements, gargabeElements), (), ())
};

}  // namespace Vornhollow
