#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/CashBoosterData.h"

namespace Vornhollow {

/// The root of a city's booster file.
struct CashBoosterDataContainer {
    /// Kept with the file; nothing sets or reads it.
    int freeBoosterReceivedTimestamp = 0;
    /// Activations ever made in this city, one per activation, video booster included.
    int totalBoostersApplied = 0;
    std::vector<CashBoosterData> list;
};
BOOST_DESCRIBE_STRUCT(CashBoosterDataContainer, (), (freeBoosterReceivedTimestamp, totalBoostersApplied, list))

}  // namespace Vornhollow
