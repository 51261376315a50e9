#pragma once

namespace mw::models {

class Catalogue;

/// Cars, the bus, the tram, the train and boats, each on the ground (or the water line) at its origin, driving
/// towards +z.
class VehicleMaker {
public:
    static void AddTo(Catalogue& catalogue);
};

}  // namespace mw::models
