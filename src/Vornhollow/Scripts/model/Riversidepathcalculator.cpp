/*
 * Chooses a train's step by the name of its lane's spline object: two named lanes follow a speed
 * table at the car's progress, and the step eases towards that target through car.lastSpeed.
 */
#include "Vornhollow/Scripts/model/Riversidepathcalculator.h"

#include <string_view>

#include "Vornhollow/Scripts/model/vo/CarData.h"
#include "Vornhollow/Scripts/model/vo/TrainSpeedProfiles.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

template <std::size_t N>
const std::vector<TrainSplinsData>& Filled(std::vector<TrainSplinsData>& profile,
                                           const std::array<TrainSplinsData, N>& table) {
    // The table is copied on first use only; a vector that already holds entries is used as it
    // stands.
    if (profile.empty()) profile.assign(table.begin(), table.end());
    return profile;
}

}  // namespace

float Riversidepathcalculator::TrainMove(CarData& car, const CarSplineData& sd) {
    const std::string_view name = sd.spline->gameObject().name();
    if (name == "Spline10_Train")
        return CalcSpeed(car,
                         TrainSpeedProfiles::Target(Filled(TrainSplin10, TrainSpeedProfiles::Spline10), car.progress));
    if (name == "Spline11_Train")
        return CalcSpeed(car,
                         TrainSpeedProfiles::Target(Filled(TrainSplin11, TrainSpeedProfiles::Spline11), car.progress));
    // A fixed step, with no easing, that leaves car.lastSpeed unchanged.
    return OTHER_LANE_SPEED;
}

float Riversidepathcalculator::CalcSpeed(CarData& car, float targetSpeed) {
    // The step is kept in the car because the next frame continues from it.
    car.lastSpeed = TrainSpeedProfiles::NextStep(car.lastSpeed, targetSpeed);
    return car.lastSpeed;
}

}  // namespace Vornhollow
