#pragma once

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

/// The amount of one utility that a city has in store, as its file keeps it.
struct ResourceData {
    ResourceType rtype = ResourceType::UNDEFINED;
    float value = 0;

    ResourceData() = default;
    ResourceData(ResourceType rtype, float value) : rtype(rtype), value(value) {}
};
BOOST_DESCRIBE_STRUCT(ResourceData, (), (rtype, value))

}  // namespace Vornhollow
