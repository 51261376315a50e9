#pragma once

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

/// A bought supply structure: the street element that it is, its upgrade level and what it makes per tick before
/// any production boost.
struct ResourceProducingElement {
    int uid = 0;
    int upgradeLevel = 1;
    float addPerTick = 0;
    ResourceType rtype = ResourceType::UNDEFINED;
};
BOOST_DESCRIBE_STRUCT(ResourceProducingElement, (), (uid, upgradeLevel, addPerTick, rtype))

}  // namespace Vornhollow
