#pragma once

#include <array>
#include <string_view>

namespace Vornhollow {

/// Tells the transit roads and stations of a city scene apart by their object names.
class PublicTransportationUtil {
public:
    /// Parts of the object names, tested as substrings in this order.
    static constexpr std::array<std::string_view, 5> ROAD_NAMES{"Road_1S", "Road_3S", "StreetBigITramStation",
                                                                "Train_Station_1B", "Train_Station_2A"};

    static bool IsPublicTransportationRoad(std::string_view objName);
};

}  // namespace Vornhollow
