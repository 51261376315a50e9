#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// Limits of gem prices. The remote configuration replaces the record whole; keys it leaves out keep these defaults.
/// Only maxHcPrice and minDoubleIncomeCostsHc are read; the rest belong to the accepted format.
struct HcCostsBalancing {
    int maxHcPrice = 100;
    int minTresholdHc = 50;
    int maxTresholdHc = 100;
    int minKarmaBoosterCostsHc = 10;
    int maxKarmaBoosterCostsHc = 30;
    int minDoubleIncomeCostsHc = 2;
    int maxDoubleIncomeCostsHc = 10;
    int minSpeedUpCostsHc = 2;
    int maxSpeedUpCostsHc = 8;
    int maxDistrictPriceMultHc = 10;
};
BOOST_DESCRIBE_STRUCT(HcCostsBalancing, (),
                      (maxHcPrice, minTresholdHc, maxTresholdHc, minKarmaBoosterCostsHc, maxKarmaBoosterCostsHc,
                       minDoubleIncomeCostsHc, maxDoubleIncomeCostsHc, minSpeedUpCostsHc, maxSpeedUpCostsHc,
                       maxDistrictPriceMultHc))

}  // namespace Vornhollow
