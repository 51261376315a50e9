#pragma once

#include <vector>

#include "Vornhollow/Scripts/model/vo/CarType.h"

namespace Vornhollow {

/// Recomputes which vehicles the city should show: the cap on ordinary cars from how much of the city is owned, the
/// special vehicles (service cars, bought transit, the ice-cream and TV vans), and opens the lane nearest to every
/// running building. Run after every change of what should drive.
class UpdateCarDistributionCmd {
public:
    void Run();

private:
    static std::vector<CarType> WantedSpecialCars();
};

}  // namespace Vornhollow
