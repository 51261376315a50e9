#pragma once

#include <algorithm>
#include <array>

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// What a vehicle on a lane is. Stored and compared as its number; the names are the game's own, misspellings kept.
enum class CarType {
    TRUCK = 0,
    ICECREAM = 1,
    FIREDEP = 2,
    TAXI = 3,
    REGULAR = 4,
    AMBULANCE = 5,
    TV = 6,
    POLICE = 7,
    BUS = 8,
    GARGABETRUCK = 9,
    SCOOLBUS = 10,
    UNKNOWN = 11,
    TRAM = 12,
    TRAIN = 13,
    SAILBOAT = 14,
    YACHT = 15,
};
BOOST_DESCRIBE_ENUM(CarType, TRUCK, ICECREAM, FIREDEP, TAXI, REGULAR, AMBULANCE, TV, POLICE, BUS, GARGABETRUCK,
                    SCOOLBUS, UNKNOWN, TRAM, TRAIN, SAILBOAT, YACHT)

/// Groups of vehicle types. The transit order is the order in which the mix adds bought vehicles, income is summed
/// and the transit popup lists its rows.
struct CarTypeUtil {
    static constexpr std::array PublicTransportation{CarType::TAXI, CarType::BUS,   CarType::SCOOLBUS,
                                                     CarType::TRAM, CarType::TRAIN, CarType::SAILBOAT,
                                                     CarType::YACHT};
    static constexpr std::array BuildingRelated{CarType::TRUCK, CarType::ICECREAM, CarType::TV};
    static constexpr std::array Resources{CarType::GARGABETRUCK};
    static constexpr std::array CHF{CarType::FIREDEP, CarType::POLICE, CarType::AMBULANCE};

    static constexpr bool IsPublicTransportation(CarType type) {
        return std::ranges::find(PublicTransportation, type) != PublicTransportation.end();
    }
};

}  // namespace Vornhollow
