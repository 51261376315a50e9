#pragma once

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/DonationType.h"

namespace Vornhollow {

/// One donation an inhabitant asks for: the karma it gives (drawn between min and max) and what it costs.
struct DonationValue {
    int min = 0;
    int max = 0;
    int actual = 0;
    int peopleUid = 0;
    CurrencyData costs;
    DonationType type = DonationType::SMALL;
};
BOOST_DESCRIBE_STRUCT(DonationValue, (), (min, max, actual, peopleUid, costs, type))

}  // namespace Vornhollow
