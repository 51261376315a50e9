#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Plan.h"
#include "engine/paths/BezierSpline.h"

namespace cities {

/// One path of the traffic: a lane that vehicles drive along, or an aircraft's flight from its helipad and back.
struct TrafficPath {
    std::string name;  // the object's name, which tells the game what kind of vehicle the lane carries
    mw::BezierSpline spline;
    std::vector<int> needs;  // uids of the buildings that must be shown before the lane opens
};

struct Traffic {
    std::vector<TrafficPath> lanes;    // the roads first, then the tram, the trains and the boats
    std::vector<TrafficPath> flights;  // one for each helipad, in the order of the plan
};

struct Helipad {
    int building = 0;
    mw::Vec3 pad;  // the top of the pad, in the world
};

/// A train's crawl at a platform: the window of its lane's parameter in which the timetable stops it.
struct TrainStop {
    float from = 0, to = 0;
};

/// A platform beside one track: its middle, which way it runs and half its length.
struct Platform {
    mw::Vec3 middle;
    bool alongX = true;
    float halfLength = 0;

    /// Whether a train whose middle stands at `p` stands beside the platform.
    bool Beside(mw::Vec3 p) const;
};

/// Lays the traffic of a city out from its plan. Roads carry a lane each way along every street that has buildings
/// beside it: the ring round the city is a loop (and its reverse, a "Mirror" lane), every other street a straight
/// lane from end to end. Each road and train lane has a building of its own, for which one of its control points is
/// the nearest of all lanes, since a built building opens the nearest lane; the lane also waits for that building
/// to be shown. One road waits for nothing and lies nearest to an initial supply structure, so that a new city has
/// traffic at once. The tram runs its line both ways in one loop, the two trains run in from the country to the
/// terminus so that their timetables stop them at the platforms, and boats sail along the coast past the harbour.
/// Every helipad has a flight that climbs from it, circles over the city and lands on it again.
class Lanes {
public:
    static Traffic Make(const Plan& plan);

    static std::vector<Helipad> Helipads(const Plan& plan);
    /// The platforms the plan's railways draw, two a station.
    static std::vector<Platform> Platforms(const Plan& plan);
    /// Where the timetable of the lane of that name stops its train; none for another name.
    static std::vector<TrainStop> StopsOf(std::string_view lane);
    /// The initial supply structures of the city (one a utility, in district 1), where the game opens its first lane.
    static std::vector<mw::Vec3> InitialStructures(const Plan& plan);
    static std::vector<mw::Vec3> BuildingPositions(const Plan& plan, std::vector<int>* uids = nullptr);

    /// The lane that the game opens for a building at `at`: the one with the nearest control point, the first on a
    /// tie; -1 without lanes.
    static int Nearest(const std::vector<TrafficPath>& lanes, mw::Vec3 at);
    /// The flight that the game gives a helipad at `at`: the one whose first or last control point is nearest.
    static int NearestFlight(const std::vector<TrafficPath>& flights, mw::Vec3 at);

    /// The children of the scene root `root` ("CarMediator" or "HeliMediator") that hold the paths, indented for
    /// that root's level.
    static std::string SceneObjects(const Traffic& traffic, std::string_view root);
};

}  // namespace cities
