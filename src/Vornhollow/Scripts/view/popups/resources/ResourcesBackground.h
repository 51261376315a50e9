#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/scene/Component.h"
#include "engine/ui/PictureName.h"

// The tinted backdrop of a utility's row: its own object's image shows the utility's picture.
namespace Vornhollow {

class ResourcesBackground : public mw::Component {
public:
    mw::PictureName recycling;
    mw::PictureName water;
    mw::PictureName electricity;

    std::string_view TypeName() const override { return "ResourcesBackground"; }

    void SetColorByResource(ResourceType rt);

    BOOST_DESCRIBE_CLASS(ResourcesBackground, (mw::Component), (recycling, water, electricity), (), ())
};

}  // namespace Vornhollow
