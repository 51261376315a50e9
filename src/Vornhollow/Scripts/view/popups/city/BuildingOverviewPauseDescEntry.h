#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/BuildingResources.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// The warning of a building that stopped by itself for want of a utility: it names the utility that ran short.
namespace Vornhollow {

class BuildingOverviewPauseDescEntry : public mw::Component {
public:
    mw::Ref<mw::Label> pauseDescText;
    mw::Ref<mw::UiImage> icon;
    BuildingResources usingRes;
    ResourceType warnAboutRt = ResourceType::UNDEFINED;

    std::string_view TypeName() const override { return "BuildingOverviewPauseDescEntry"; }

    void Setup(int buildingUid);
    void OnPressButton();
    /// The first utility, in their fixed order, that fell in the last tick and that the building uses; else the one
    /// it uses most.
    static ResourceType WarnedUtility(const BuildingResources& usage);

    BOOST_DESCRIBE_CLASS(BuildingOverviewPauseDescEntry, (mw::Component), (pauseDescText, icon, OnPressButton), (), ())
};

}  // namespace Vornhollow
