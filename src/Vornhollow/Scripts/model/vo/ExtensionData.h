#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/Vector3Data.h"

namespace Vornhollow {

/// The saved state of one kind of extension of an owned building: whether it is bought, and what it adds to the
/// building's rent factor or takes off a service building's improvement price while it is.
struct ExtensionData {
    /// Unique within the city; handed out by the building file's counter.
    int uid = -1;
    /// The short name of the extension kind, for example "Helipad_".
    std::string shortName = "?";
    bool active = false;
    /// Where the first object of that kind stands on the building, in whole metres.
    Vector3Data position;
    float addRentPercent = 0;
    float decCostsPercent = 0;
};
BOOST_DESCRIBE_STRUCT(ExtensionData, (), (uid, shortName, active, position, addRentPercent, decCostsPercent))

}  // namespace Vornhollow
