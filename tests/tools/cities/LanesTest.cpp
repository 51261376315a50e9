/*
 * Makes the traffic of the four cities from their plans and measures the result. Splines are
 * sampled and held against roads, platforms, water and helipads, and buildings are matched to
 * lanes by asking which lane lies nearest. A lane's kind is read from its name, so a renamed lane
 * falls under other rules here. The tests share no state: each makes its plans and traffic anew.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Lanes.h"
#include "Layout.h"
#include "PlanFiles.h"
#include "PlanReader.h"
#include "Streets.h"

namespace cities {
namespace {

bool IsRoad(const TrafficPath& lane) { return lane.name.starts_with("Spline_Road_"); }

// How far a point lies from the nearest road of the plan, along its middle; junctions are roads too.
float OffRoad(const Streets& streets, mw::Vec3 p) {
    // This huge distance is what comes back if the plan has no open road, and it fails the
    // caller's limit.
    float best = 1e9f;
    for (const auto& piece : streets.pieces()) {
        // A closed street carries no cars, so being near one does not count as being on the road.
        if (piece.closed) continue;
        const mw::Vec3 a(streets.junctions()[static_cast<size_t>(piece.from)].x, 0,
                         streets.junctions()[static_cast<size_t>(piece.from)].z);
        const mw::Vec3 b(streets.junctions()[static_cast<size_t>(piece.to)].x, 0,
                         streets.junctions()[static_cast<size_t>(piece.to)].z);
        // Heights are dropped, so a lane that rises over a bridge is not taken to have left the
        // road.
        const mw::Vec3 q(p.x, 0, p.z), ab = b - a;
        // Projects the point on the road's middle line and clamps it to the ends. For a road from
        // x 0 to x 10 and a point at x 12, z 3, the share 1.2 becomes 1, and the distance is
        // measured from the end: the root of 4 + 9, about 3.6.
        const float t = std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
        best = std::min(best, glm::length(q - (a + ab * t)));
    }
    return best;
}

TEST(Lanes, RoadsRunBothWaysOnTheRightOfTheRoadAndNeverLeaveIt) {
    for (int city = 0; city < 4; ++city) {
        const Plan plan = PlanOf(city);
        const Streets streets(plan);
        const Traffic traffic = Lanes::Make(plan);
        // The two counts are compared in whole numbers, as twinned * 10 > roads * 8, which asks
        // for more than four fifths. Of 12 roads 9 are too few, since 90 is not above 96, while 10
        // are enough.
        size_t roads = 0, twinned = 0;
        bool listedFirst = true, seenOther = false;
        for (const auto& lane : traffic.lanes) {
            if (!IsRoad(lane)) {
                seenOther = true;
                continue;
            }
            // Turns false for good at the first road that follows a lane of another kind.
            listedFirst = listedFirst && !seenOther;
            ++roads;
            const auto& s = lane.spline;
            if (s.Loop()) {
                // The loop's way back is its Mirror, the same way round on the other side of the road.
                const auto mirror = std::find_if(traffic.lanes.begin(), traffic.lanes.end(), [&](const TrafficPath& o) {
                    return o.name == lane.name + "_Mirror" || lane.name == o.name + "_Mirror";
                });
                EXPECT_NE(mirror, traffic.lanes.end()) << city << " " << lane.name;
                ++twinned;
            } else {
                // A straight lane's way back starts where it ends, across the road.
                twinned += std::any_of(traffic.lanes.begin(), traffic.lanes.end(), [&](const TrafficPath& o) {
                    // Both ends have to match crosswise. With one end alone, a lane that merely
                    // starts near this one's end, such as the next street's, would pass for the
                    // way back.
                    return IsRoad(o) && !o.spline.Loop() && glm::length(o.spline.GetPoint(0) - s.GetPoint(1)) < 5.5f &&
                           glm::length(o.spline.GetPoint(1) - s.GetPoint(0)) < 5.5f;
                });
            }
            // The ends are included, which makes 401 points on a lane.
            for (int k = 0; k <= 400; ++k) {
                const mw::Vec3 p = s.GetPoint(static_cast<float>(k) / 400);
                // On the road's surface, over its bridges, and never out over a kerb.
                ASSERT_LT(OffRoad(streets, p), 4.9f) << city << " " << lane.name << " at " << k;
                ASSERT_GT(p.y, 0.f);
                ASSERT_LT(p.y, 1.1f);
            }
        }
        // Only a street whose way back no building opens runs one way.
        EXPECT_GT(twinned * 10, roads * 8) << city;
        EXPECT_TRUE(listedFirst) << city;
        EXPECT_GE(roads, 12u) << city;
        // A few dozen: each holds two vehicles, and the cap of regular cars is twice the lanes at most.
        EXPECT_LE(traffic.lanes.size(), 90u) << city;
    }
}

TEST(Lanes, EachRoadAndTrainHasABuildingOfItsOwnAndOneRoadOpensANewCity) {
    for (int city = 0; city < 4; ++city) {
        const Plan plan = PlanOf(city);
        const Traffic traffic = Lanes::Make(plan);
        std::set<int> opened;
        // Collects the lanes that lie nearest to at least one building. A lane missing from this
        // set would have no building to open it.
        for (const mw::Vec3& b : Lanes::BuildingPositions(plan)) opened.insert(Lanes::Nearest(traffic.lanes, b));
        for (size_t i = 0; i < traffic.lanes.size(); ++i) {
            const auto& lane = traffic.lanes[i];
            if (!IsRoad(lane) && lane.name.find("Train") == std::string::npos) continue;
            EXPECT_TRUE(opened.contains(static_cast<int>(i))) << city << " " << lane.name;
        }
        // A set, because several structures may lie nearest to the same lane, which then counts
        // once.
        std::set<int> free;
        for (const mw::Vec3& s : Lanes::InitialStructures(plan)) {
            const int nearest = Lanes::Nearest(traffic.lanes, s);
            ASSERT_GE(nearest, 0);
            const auto& lane = traffic.lanes[static_cast<size_t>(nearest)];
            if (IsRoad(lane) && lane.needs.empty()) free.insert(nearest);
        }
        EXPECT_EQ(free.size(), 1u) << city;
        // Counted over all the roads, apart from the structures: the road found above is then the
        // sole one that needs nothing.
        const auto waitsForNothing = std::count_if(traffic.lanes.begin(), traffic.lanes.end(),
                                                   [](const TrafficPath& l) { return IsRoad(l) && l.needs.empty(); });
        EXPECT_EQ(waitsForNothing, 1) << city;
    }
}

TEST(Lanes, TheTimetablesStopTheTrainsAtThePlatforms) {
    const Plan plan = PlanOf(3);
    const Traffic traffic = Lanes::Make(plan);
    const auto platforms = Lanes::Platforms(plan);
    ASSERT_EQ(platforms.size(), 4u);
    for (const char* name : {"Spline10_Train", "Spline11_Train"}) {
        const auto lane = std::find_if(traffic.lanes.begin(), traffic.lanes.end(),
                                       [&](const TrafficPath& l) { return l.name == name; });
        ASSERT_NE(lane, traffic.lanes.end()) << name;
        std::set<size_t> used;
        for (const TrainStop& stop : Lanes::StopsOf(name)) {
            // The train crawls from one position to the other while it stops, so both have to lie
            // beside a platform.
            for (const float t : {stop.from, stop.to}) {
                const mw::Vec3 p = lane->spline.GetPoint(t);
                const auto at =
                    std::find_if(platforms.begin(), platforms.end(), [&](const Platform& f) { return f.Beside(p); });
                ASSERT_NE(at, platforms.end()) << name << " at " << t << ": " << p.x << " " << p.z;
                // Stores the platform's index, so a platform met twice counts once.
                used.insert(static_cast<size_t>(at - platforms.begin()));
            }
            // The crawl lasts a few seconds at 0.002 m a frame, 30 frames a second.
            const float crawl = glm::length(lane->spline.GetPoint(stop.to) - lane->spline.GetPoint(stop.from));
            // At 0.002 m a frame and 30 frames a second the train moves 0.06 m a second, so the
            // limits of 2 and 12 seconds allow a crawl of 0.12 to 0.72 m.
            EXPECT_GT(crawl / 0.002f / 30, 2.f) << name;
            EXPECT_LT(crawl / 0.002f / 30, 12.f) << name;
        }
        // Two stations: the stops lie at two different platforms.
        EXPECT_EQ(used.size(), 2u) << name;
    }
}

TEST(Lanes, EveryHelipadHasAFlightThatTakesOffAndLandsOnIt) {
    for (int city = 0; city < 4; ++city) {
        const Plan plan = PlanOf(city);
        const Traffic traffic = Lanes::Make(plan);
        const auto pads = Lanes::Helipads(plan);
        ASSERT_FALSE(pads.empty()) << city;
        EXPECT_EQ(traffic.flights.size(), pads.size()) << city;
        float tallest = 0;
        for (const auto& d : plan.districts)
            for (const auto& b : d.buildings) tallest = std::max(tallest, b.size.y);
        // Holds the flight nearest to each pad. Two pads that share a flight leave the set smaller
        // than the list of pads, and the count at the end fails.
        std::set<int> flights;
        for (const auto& pad : pads) {
            const int nearest = Lanes::NearestFlight(traffic.flights, pad.pad);
            ASSERT_GE(nearest, 0);
            flights.insert(nearest);
            const auto& s = traffic.flights[static_cast<size_t>(nearest)].spline;
            // The flight is a round trip: start and end both lie within a centimetre of the pad.
            EXPECT_LT(glm::length(s.GetPoint(0) - pad.pad), 0.01f) << city;
            EXPECT_LT(glm::length(s.GetPoint(1) - pad.pad), 0.01f) << city;
            // On its way round it flies above every roof of the city.
            EXPECT_GT(s.GetPoint(0.5f).y, tallest) << city;
        }
        EXPECT_EQ(flights.size(), pads.size()) << city;
    }
}

TEST(Lanes, TramsRunTheirLineAndBoatsSailOnTheWater) {
    const Traffic tram = Lanes::Make(PlanOf(2));
    const auto trams = std::count_if(tram.lanes.begin(), tram.lanes.end(),
                                     [](const TrafficPath& l) { return l.name.find("Tram") != std::string::npos; });
    EXPECT_EQ(trams, 1);
    const Plan river = PlanOf(3);
    const Traffic boats = Lanes::Make(river);
    for (const char* kind : {"Sailboat", "Yacht"}) {
        const auto lane = std::find_if(boats.lanes.begin(), boats.lanes.end(),
                                       [&](const TrafficPath& l) { return l.name.find(kind) != std::string::npos; });
        ASSERT_NE(lane, boats.lanes.end()) << kind;
        // Looks at 101 points, ends included, as a course may start and end on water and still cut
        // across a bank.
        for (int k = 0; k <= 100; ++k) {
            const mw::Vec3 p = lane->spline.GetPoint(static_cast<float>(k) / 100);
            EXPECT_FALSE(Layout::OnLand(river, p.x, p.z, -70)) << kind << " at " << k;
        }
    }
    // Only the riverside city sells boats and trains.
    for (const auto& lane : Lanes::Make(PlanOf(0)).lanes) EXPECT_TRUE(IsRoad(lane)) << lane.name;
}

}  // namespace
}  // namespace cities
