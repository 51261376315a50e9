#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/BuildingData.h"

namespace Vornhollow {

/// The root of a city's building file: the owned buildings in the order they were bought, and the last extension uid
/// handed out (the next one is uidCounter + 1). Records are shared: popups and timers keep the one they show.
struct BuildingDataContainer {
    int uidCounter = 0;
    std::vector<std::shared_ptr<BuildingData>> activeBuildings;
};
BOOST_DESCRIBE_STRUCT(BuildingDataContainer, (), (uidCounter, activeBuildings))

}  // namespace Vornhollow
