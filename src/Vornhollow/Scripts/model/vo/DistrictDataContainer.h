#pragma once

#include <algorithm>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/DistrictData.h"

namespace Vornhollow {

/// The saved districts of a city, in the order their records were made.
struct DistrictDataContainer {
    std::vector<DistrictData> districts;

    DistrictData* GetData(int uid) {
        const auto found = std::ranges::find(districts, uid, &DistrictData::uid);
        return found == districts.end() ? nullptr : &*found;
    }
};
BOOST_DESCRIBE_STRUCT(DistrictDataContainer, (), (districts))

}  // namespace Vornhollow
