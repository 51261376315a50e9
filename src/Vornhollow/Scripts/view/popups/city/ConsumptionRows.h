#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Label;
}

// The utility use of a building popup: a title and one row for each utility the building uses, redrawn every tick.
namespace Vornhollow {

class BalancingUtils;
class BuildingData;
class BuildingOverviewConsumptionEntry;
class ResourceProxy;

class ConsumptionRows : public mw::Component {
public:
    mw::Ref<mw::Label> consumptionTitle;
    std::vector<mw::Ref<BuildingOverviewConsumptionEntry>> consumptionRows;
    int buildingUid = 0;
    std::shared_ptr<BuildingData> buildingData;

    std::string_view TypeName() const override { return "ConsumptionRows"; }

    static ResourceProxy& rproxy();
    static BalancingUtils& bu();

    void Setup(int pBuildingUid);
    /// Only while the widget shows.
    void OnTick();
    void SetActive(bool b);

    BOOST_DESCRIBE_CLASS(ConsumptionRows, (mw::Component), (consumptionTitle, consumptionRows), (), ())

private:
    void UpdateRows();
};

}  // namespace Vornhollow
