#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// What a building is used for. UNKNOWN stands for any operation in filters and for one not read yet in caches.
enum class BuildingOperation {
    HOTEL = 0,
    RESIDENTS = 1,
    PARKING = 2,
    ICECREAM = 3,
    DONUTS = 4,
    DRINKS = 5,
    STORE = 6,
    FIREDEP = 7,
    POLICEDEP = 8,
    MEDICAL = 9,
    BANK = 10,
    OFFICE = 11,
    THEATER = 12,
    RESTAURANT = 13,
    UNKNOWN = 14,
    BARBER = 15,
    TRAINSTATION = 16,
    SANTA = 17,
};
BOOST_DESCRIBE_ENUM(BuildingOperation, HOTEL, RESIDENTS, PARKING, ICECREAM, DONUTS, DRINKS, STORE, FIREDEP, POLICEDEP,
                    MEDICAL, BANK, OFFICE, THEATER, RESTAURANT, UNKNOWN, BARBER, TRAINSTATION, SANTA)

}  // namespace Vornhollow
