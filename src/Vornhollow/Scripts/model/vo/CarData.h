#pragma once

#include <memory>
#include <vector>

#include "Vornhollow/Scripts/model/vo/CarType.h"
#include "engine/core/Ref.h"

namespace mw {
class BezierSplineComponent;
}

namespace Vornhollow {

class CarClass;
class SplineRequirements;

/// One vehicle on a lane. Never saved: the lanes fill again at every city load.
struct CarData {
    CarType carType = CarType::REGULAR;
    /// Its figure; empty until the vehicle view has made it.
    mw::Ref<CarClass> cc;
    /// The lane's parameter: 0 at its first point, 1 at its last. Passes 1 at the end of a lane, and 0 going back.
    float progress = 0;
    bool isParking = false;
    bool userStopped = false;
    int parkingTickCountdown = 5;
    /// A train's step on a speed profile.
    float lastSpeed = 0;
    /// A boat's bobbing: its direction and its angle in degrees.
    bool waterMotionUp = false;
    float lastMotionUp = 0;
};

/// One lane of the city scene with the vehicles on it, in the order they were added.
struct CarSplineData {
    mw::Ref<SplineRequirements> splineReq;
    mw::Ref<mw::BezierSplineComponent> spline;
    std::vector<std::shared_ptr<CarData>> cars;
    bool loop = false;
    bool locked = true;
    /// Vehicles run from 1 back to 0.
    bool mirror = false;
    bool tramOnly = false;
    bool trainOnly = false;
    bool sailboatOnly = false;
    bool yachtOnly = false;

    /// True without requirements, with an empty list, or when every object in it is shown.
    bool MetAllRequirements() const;
};

}  // namespace Vornhollow
