#pragma once

#include "engine/core/Ref.h"

namespace Vornhollow {

class HeliClass;

/// Ends the ride in an aircraft: the map camera looks at it, a stopped one moves on, and the map comes back.
class LeaveHeliCmd {
public:
    /// Leaves the aircraft being ridden.
    void Run();
    void Run(const mw::Ref<HeliClass>& hc);
};

}  // namespace Vornhollow
