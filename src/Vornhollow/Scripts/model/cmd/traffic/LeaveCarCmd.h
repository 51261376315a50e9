#pragma once

#include "engine/core/Ref.h"

namespace Vornhollow {

class CarClass;

/// Ends the ride in a vehicle: the map camera looks at it, a stopped one moves on, and the map comes back.
class LeaveCarCmd {
public:
    /// Leaves the car being ridden.
    void Run();
    void Run(const mw::Ref<CarClass>& cc);
};

}  // namespace Vornhollow
