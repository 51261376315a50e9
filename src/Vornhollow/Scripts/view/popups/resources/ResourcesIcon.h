/*
 * Declares a component that sets one image by resource type. The type itself is not stored, so the
 * picture changes only when the setter is called again.
 */
#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class UiImage;
}

// A utility's picture.
namespace Vornhollow {

class ResourcesIcon : public mw::Component {
public:
    mw::Ref<mw::UiImage> iconImage;

    std::string_view TypeName() const override { return "ResourcesIcon"; }

    void SetIconByResourceType(ResourceType rt);

    BOOST_DESCRIBE_CLASS(ResourcesIcon, (mw::Component), (iconImage), (), ())
};

}  // namespace Vornhollow
