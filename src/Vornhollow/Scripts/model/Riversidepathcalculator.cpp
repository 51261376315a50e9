#include "Vornhollow/Scripts/model/Riversidepathcalculator.h"

#include <array>
#include <string_view>

#include "Vornhollow/Scripts/model/vo/CarData.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

constexpr std::array<TrainSplinsData, 15> kSpline10{{
    {0, 0.14f},
    {0.0009f, 0.7f},
    {0.266f, 0.14f},
    {0.26902f, 0.002f},
    {0.26906f, 2.2f},
    {0.37198f, 0.7f},
    {0.4821f, 2.2f},
    {0.572f, 0.7f},
    {0.72386f, 2.2f},
    {0.735f, 0.7f},
    {0.923f, 2.2f},
    {0.9336f, 0.7f},
    {0.99269f, 0.14f},
    {0.99795f, 0.002f},
    {0.99805f, 0.14f},
}};

constexpr std::array<TrainSplinsData, 17> kSpline11{{
    {0, 0.14f},
    {0.002f, 0.7f},
    {0.09813938f, 2.2f},
    {0.1062795f, 0.7f},
    {0.2437081f, 2.2f},
    {0.252435f, 0.7f},
    {0.2553345f, 0.14f},
    {0.2562283f, 0.002f},
    {0.25626f, 0.7f},
    {0.4063092f, 2.2f},
    {0.4623681f, 0.7f},
    {0.6469046f, 2.2f},
    {0.6542435f, 1.3f},
    {0.7983756f, 0.7f},
    {0.9930224f, 0.14f},
    {0.9980774f, 0.002f},
    {0.9981774f, 0.14f},
}};

template <std::size_t N>
const std::vector<TrainSplinsData>& Filled(std::vector<TrainSplinsData>& profile,
                                           const std::array<TrainSplinsData, N>& table) {
    if (profile.empty()) profile.assign(table.begin(), table.end());
    return profile;
}

// The last point of the profile that the train has reached sets its target.
float TargetSpeed(const std::vector<TrainSplinsData>& profile, float progress) {
    float target = Riversidepathcalculator::STATION_SPEED;
    for (const TrainSplinsData& point : profile)
        if (point.progress <= progress) target = point.speed;
    return target;
}

}  // namespace

float Riversidepathcalculator::TrainMove(CarData& car, const CarSplineData& sd) {
    const std::string_view name = sd.spline->gameObject().name();
    if (name == "Spline10_Train") return CalcSpeed(car, TargetSpeed(Filled(TrainSplin10, kSpline10), car.progress));
    if (name == "Spline11_Train") return CalcSpeed(car, TargetSpeed(Filled(TrainSplin11, kSpline11), car.progress));
    return OTHER_LANE_SPEED;
}

float Riversidepathcalculator::CalcSpeed(CarData& car, float targetSpeed) {
    if (targetSpeed == STATION_SPEED) {
        car.lastSpeed = STATION_SPEED;
    } else if (car.lastSpeed <= 0) {
        car.lastSpeed = STATION_SPEED;
    } else if (car.lastSpeed < targetSpeed) {
        car.lastSpeed += ACCELERATION;
    } else if (car.lastSpeed > targetSpeed) {
        car.lastSpeed -= ACCELERATION;
    }
    return car.lastSpeed;
}

}  // namespace Vornhollow
