#pragma once

#include <vector>

#include "Vornhollow/Scripts/model/vo/TrainSpeedProfiles.h"
#include "Vornhollow/Scripts/model/vo/TrainSplinsData.h"

namespace Vornhollow {

struct CarData;
struct CarSplineData;

/// The river city's two railway lines run on fixed speed profiles: fast between stations, slow through the bends,
/// and down to a crawl at each platform. The step per frame is the profile's, whatever the frame time or game speed.
class Riversidepathcalculator {
public:
    /// The step at which a train stops at a platform; it drops to it at once instead of braking.
    static constexpr float STATION_SPEED = TrainSpeedProfiles::STATION_SPEED;
    /// How far a train's step moves towards its target in one frame.
    static constexpr float ACCELERATION = TrainSpeedProfiles::ACCELERATION;
    /// The step on any other railway lane of the city.
    static constexpr float OTHER_LANE_SPEED = 0.1f;

    static inline std::vector<TrainSplinsData> TrainSplin10;
    static inline std::vector<TrainSplinsData> TrainSplin11;
    static inline const std::vector<TrainSplinsData> empty;

    /// The train's step for this frame on its lane, by the lane's profile.
    static float TrainMove(CarData& car, const CarSplineData& sd);
    /// Moves the train's step towards `targetSpeed` and gives the new step.
    static float CalcSpeed(CarData& car, float targetSpeed);
};

}  // namespace Vornhollow
