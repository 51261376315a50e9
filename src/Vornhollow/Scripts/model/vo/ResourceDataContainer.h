#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceData.h"
#include "Vornhollow/Scripts/model/vo/ResourceProducingElement.h"

namespace Vornhollow {

/// The saved utilities of one city: what is in store and the supply structures in order of purchase.
struct ResourceDataContainer {
    std::vector<ResourceData> availableResources;
    std::vector<ResourceProducingElement> producingElements;
};
BOOST_DESCRIBE_STRUCT(ResourceDataContainer, (), (availableResources, producingElements))

}  // namespace Vornhollow
