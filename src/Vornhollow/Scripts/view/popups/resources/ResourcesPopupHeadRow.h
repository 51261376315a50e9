#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PictureName.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// The header of a utility's popup: its name and picture on the utility's own backdrop.
namespace Vornhollow {

class ResourcesPopupHeadRow : public mw::Component {
public:
    mw::PictureName bgElectricity;
    mw::PictureName bgGarbage;
    mw::PictureName bgWater;
    mw::OptionalRef<mw::UiImage> bg;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::UiImage> icon;

    std::string_view TypeName() const override { return "ResourcesPopupHeadRow"; }

    void Setup(ResourceType rt);

    BOOST_DESCRIBE_CLASS(ResourcesPopupHeadRow, (mw::Component), (bgElectricity, bgGarbage, bgWater, bg, title, icon),
                         (), ())
};

}  // namespace Vornhollow
