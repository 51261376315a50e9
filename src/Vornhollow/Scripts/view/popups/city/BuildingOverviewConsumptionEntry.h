#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// One utility row of a building popup: what the building uses of that utility per second.
namespace Vornhollow {

class BuildingOverviewConsumptionEntry : public mw::Component {
public:
    mw::Ref<mw::UiImage> resourcesIcon;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> usageValue;
    /// Set per row in the screen file.
    ResourceType rtype = ResourceType::UNDEFINED;
    int buildingUid = 0;

    std::string_view TypeName() const override { return "BuildingOverviewConsumptionEntry"; }

    void Setup(int pBuildingUid, float valPerTick);
    void OnRowButtonClick();

    BOOST_DESCRIBE_CLASS(BuildingOverviewConsumptionEntry, (mw::Component),
                         (resourcesIcon, title, usageValue, rtype, OnRowButtonClick), (), ())
};

}  // namespace Vornhollow
