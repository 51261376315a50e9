#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Vornhollow/Scripts/model/vo/TrainSplinsData.h"

// The river city's two railway timetables: from each lane parameter on, the step per frame a train heads for, down
// to a crawl at each platform. The game drives its trains by them, and the city tool lays the two lanes out so that
// a train brakes in time for every crawl.
namespace Vornhollow::TrainSpeedProfiles {

/// The step at which a train stops at a platform; it drops to it at once instead of braking.
inline constexpr float STATION_SPEED = 0.002f;
/// How far a train's step moves towards its target in one frame.
inline constexpr float ACCELERATION = 0.025f;

inline constexpr std::array<TrainSplinsData, 15> Spline10{{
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

inline constexpr std::array<TrainSplinsData, 17> Spline11{{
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

/// The timetable of the lane of that name; empty for any other lane.
constexpr std::span<const TrainSplinsData> Of(std::string_view lane) {
    if (lane == "Spline10_Train") return Spline10;
    if (lane == "Spline11_Train") return Spline11;
    return {};
}

/// The last point of the timetable that the train has reached sets its target.
constexpr float Target(std::span<const TrainSplinsData> profile, float progress) {
    float target = STATION_SPEED;
    for (const TrainSplinsData& point : profile)
        if (point.progress <= progress) target = point.speed;
    return target;
}

/// The step after `last` for a train heading for `target`: a crawl at once, else one acceleration nearer.
constexpr float NextStep(float last, float target) {
    if (target == STATION_SPEED || last <= 0) return STATION_SPEED;
    if (last < target) return last + ACCELERATION;
    if (last > target) return last - ACCELERATION;
    return last;
}

}  // namespace Vornhollow::TrainSpeedProfiles
