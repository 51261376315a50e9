#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// The transit vehicles a city has bought, by kind. Saved in this key order.
struct PublicTransportationData {
    int bus = 0;
    int school = 0;
    int taxi = 0;
    int tram = 0;
    int train = 0;
    int sailboat = 0;
    int yacht = 0;
};
BOOST_DESCRIBE_STRUCT(PublicTransportationData, (), (bus, school, taxi, tram, train, sailboat, yacht))

}  // namespace Vornhollow
