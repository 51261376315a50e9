#pragma once

#include "engine/core/Ref.h"

namespace mw {
class BezierSplineComponent;
}

namespace Vornhollow {

class HeliClass;

/// One aircraft on its flight spline. Never saved.
struct HeliData {
    mw::Ref<mw::BezierSplineComponent> spline;
    /// Its figure; empty until the aircraft view has made it.
    mw::Ref<HeliClass> hc;
    float progress = 0;
    /// Landed at the end of its flight.
    bool isParking = false;
    bool userStopped = false;
    int parkingTickCountdown = 0;
    /// Heading and roll of the last frame, for banking.
    float lastyRotation = 0;
    float lastzRotation = 0;
};

}  // namespace Vornhollow
