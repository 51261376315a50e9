#include "Lanes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "Layout.h"
#include "Roofs.h"
#include "SceneText.h"
#include "Streets.h"
#include "Vornhollow/Scripts/model/vo/TrainSpeedProfiles.h"

namespace cities {
namespace {

using mw::Vec3;

constexpr float kKeepRight = 2.5f;      // a lane runs this far right of its road's middle
constexpr float kJunctionHalf = 5;      // half a road's width: where a junction ends
constexpr float kDiagonalMouth = 7;     // a diagonal road's widened mouth at each end
constexpr float kRoadY = 0.02f;         // the road's surface
constexpr float kDeckEdgeY = 0.1f;      // a bridge's deck where it meets the quays
constexpr float kDeckRise = 0.9f;       // and how much higher it is in the middle
constexpr float kTrackHalf = 2.4f;      // the tracks of a railway or tramway lie this far from its middle
constexpr float kRailY = 0.44f;         // top of the rails
constexpr float kTramY = 0.03f;         // the tram's rails, flush in the road
constexpr float kPlatformAcross = 8;    // platforms stand this far from the railway's middle
constexpr float kPlatformHalf = 20.5f;  // two 20 m lengths, 1 m apart
constexpr float kPadTop = 0.6f;         // the deck of a helipad above its roof
constexpr float kArc = 0.5523f;         // handles of a quarter circle, as a share of its radius
constexpr int kBoatCity = 3;            // only the riverside city sells boats

Vec3 V(const Vec3f& v) { return {v.x, v.y, v.z}; }
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
// Right of the way ahead, seen from above: space is left-handed, so facing +z the right is +x.
Vec3 RightOf(Vec3 d) { return glm::normalize(Vec3(d.z, 0, -d.x)); }

// One cubic piece of a path; a straight one keeps its handles at the thirds, so that the parameter runs evenly
// along it and a control point can be put anywhere on it without changing the path.
struct Segment {
    Vec3 a, h1, h2, b;
    bool straight = false;
};

Segment Straight(Vec3 a, Vec3 b) { return {a, a + (b - a) / 3.f, a + (b - a) * (2.f / 3), b, true}; }

enum class Kind { Road, Tram, Train, Boat };

struct Draft {
    std::string name;
    std::vector<Segment> segments;
    bool loop = false;
    Kind kind = Kind::Road;
    std::vector<int> needs;
    int own = 0;          // the building whose nearest lane this is; 0 for none yet
    bool start = false;   // the lane a new city opens, near an initial supply structure
    bool mirror = false;  // the reverse of the loop before it

    std::vector<Vec3> Anchors() const {
        std::vector<Vec3> out;
        out.reserve(segments.size() + 1);
        for (const auto& s : segments) out.push_back(s.a);
        if (!loop && !segments.empty()) out.push_back(segments.back().b);
        return out;
    }
};

float Round3(float v) { return std::round(v * 1000) / 1000; }
Vec3 Round3(Vec3 v) { return {Round3(v.x), Round3(v.y), Round3(v.z)}; }

// The spline as the scene writes it: three decimals, so that what the tool checks is what the game reads.
mw::BezierSpline ToSpline(const Draft& d) {
    std::vector<mw::BezierPoint> points;
    const auto& s = d.segments;
    for (size_t i = 0; i < s.size(); ++i) {
        const Vec3 in = i > 0 ? s[i - 1].h2 : d.loop ? s.back().h2 : 2.f * s[i].a - s[i].h1;
        points.push_back({Round3(s[i].a), Round3(in), Round3(s[i].h1)});
    }
    if (!d.loop && !s.empty())
        points.push_back({Round3(s.back().b), Round3(s.back().h2), Round3(2.f * s.back().b - s.back().h2)});
    return mw::BezierSpline(std::move(points), d.loop);
}

// A quarter turn at a junction from heading d1 to d2, `offset` right of the road's middle.
Segment Turn(Vec3 junction, Vec3 d1, Vec3 d2, float offset) {
    const Vec3 from = junction - d1 * kJunctionHalf + RightOf(d1) * offset;
    const Vec3 to = junction + d2 * kJunctionHalf + RightOf(d2) * offset;
    const Vec3 centre = junction - d1 * kJunctionHalf + d2 * kJunctionHalf;
    const float radius = glm::length(Flat(from - centre));
    return {from, from + d1 * (kArc * radius), to - d2 * (kArc * radius), to};
}

// The road of one grid line from one junction to another: straight, rising over the bridges on its way.
void Leg(std::vector<Segment>& out, Vec3 from, Vec3 to, const std::vector<const RoadPiece*>& bridges, float offset) {
    const Vec3 d = glm::normalize(Flat(to - from)), side = RightOf(d) * offset;
    const auto at = [&](Vec3 p, float y) { return Vec3(p.x + side.x, y, p.z + side.z); };
    std::vector<std::pair<float, const RoadPiece*>> ahead;
    for (const RoadPiece* b : bridges) {
        const float along = glm::dot(V(b->middle) - from, d);
        if (along > 0 && along < glm::length(Flat(to - from))) ahead.emplace_back(along, b);
    }
    std::sort(ahead.begin(), ahead.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    Vec3 here = at(from, kRoadY);
    for (const auto& [along, bridge] : ahead) {
        const float half = bridge->length / 2;
        const Vec3 onto = at(from + d * (along - half), kDeckEdgeY), off = at(from + d * (along + half), kDeckEdgeY);
        out.push_back(Straight(here, onto));
        // The deck is a parabola, which a cubic draws exactly with its handles a third of the way up to twice the rise.
        const Vec3 lift(0, 2 * kDeckRise * 2 / 3, 0);
        out.push_back({onto, onto + (off - onto) / 3.f + lift, onto + (off - onto) * (2.f / 3) + lift, off});
        here = off;
    }
    out.push_back(Straight(here, at(to, kRoadY)));
}

// A run of road along one grid line: its pieces in order, from junction to junction.
struct Run {
    std::vector<const RoadPiece*> pieces;
    int from = -1, to = -1;
};

// The riverside city's two train timetables, with their crawl windows: the game stops a train wherever its lane's
// parameter lies in one of these, so the platforms must lie there.
struct Timetable {
    std::string_view lane;
    std::array<TrainStop, 2> stops;  // at a station on the way, then at the terminus
};
constexpr std::array timetables = {
    Timetable{"Spline10_Train", {{{0.26902f, 0.26906f}, {0.99795f, 0.99805f}}}},
    Timetable{"Spline11_Train", {{{0.2562283f, 0.25626f}, {0.9980774f, 0.9981774f}}}},
};

// How a train lane shares its parameter out: in this many equal steps, each one straight segment of track, so that a
// train passes each step's parameter at that step's pace.
constexpr int kTrainSteps = 1000;
constexpr float kCrawl = 0.3f;      // metres of crawl at each platform, a few seconds at the crawl's pace
constexpr float kLeastStep = 0.2f;  // metres, so that no segment is a point

// The metres each timetable stretch needs: a crawl its few seconds, and each stretch of the slowing down into a
// crawl room to brake from the speed of the stretch before it, with a frame's step or two to spare. The others need
// none: there a train may pass at whatever pace it has.
std::vector<float> StretchNeeds(std::span<const Vornhollow::TrainSplinsData> profile) {
    namespace speeds = Vornhollow::TrainSpeedProfiles;
    std::vector<float> needs(profile.size(), 0);
    for (size_t crawl = 0; crawl < profile.size(); ++crawl) {
        if (profile[crawl].speed != speeds::STATION_SPEED) continue;
        needs[crawl] = kCrawl;
        for (size_t j = crawl - 1; crawl > 0 && j > 0 && profile[j].speed < profile[j - 1].speed; --j) {
            const float before = profile[j - 1].speed, v = profile[j].speed;
            needs[j] = (before * before - v * v) / (2 * speeds::ACCELERATION) + 2 * before + 5;
        }
    }
    return needs;
}

// The lengths of a train lane's equal steps. Each step is as dense as the stretches it touches need, the middles of
// the two crawls fall `first` and `last` metres along the track, and the lane ends `end` metres along it; what the
// needs leave over goes to the steps that need nothing. Throws when the track is too short for the timetable.
std::vector<float> TimetableSteps(std::string_view lane, const std::array<TrainStop, 2>& stops, float first, float last,
                                  float end) {
    const auto profile = Vornhollow::TrainSpeedProfiles::Of(lane);
    const auto needs = StretchNeeds(profile);
    constexpr float step = 1.f / kTrainSteps;
    // Metres per unit of parameter, the least each step may have.
    std::vector<float> density(kTrainSteps, kLeastStep * kTrainSteps);
    std::vector<bool> free(kTrainSteps, true);
    for (size_t j = 0; j < profile.size(); ++j) {
        if (needs[j] <= 0) continue;
        const float from = profile[j].progress, to = j + 1 < profile.size() ? profile[j + 1].progress : 1.f;
        const int a = static_cast<int>(from * kTrainSteps), b = std::min(kTrainSteps - 1, int(to * kTrainSteps));
        for (int k = a; k <= b; ++k) {
            density[size_t(k)] = std::max(density[size_t(k)], needs[j] / (to - from));
            free[size_t(k)] = false;
        }
    }
    // Metres and free parameter over [from, to].
    const auto measure = [&](float from, float to) {
        float metres = 0, room = 0;
        for (int k = 0; k < kTrainSteps; ++k) {
            const float lo = std::max(from, k * step), hi = std::min(to, (k + 1) * step);
            if (hi <= lo) continue;
            metres += density[size_t(k)] * (hi - lo);
            if (free[size_t(k)]) room += hi - lo;
        }
        return std::pair{metres, room};
    };
    const float t1 = (stops[0].from + stops[0].to) / 2, t2 = (stops[1].from + stops[1].to) / 2;
    const std::array<std::array<float, 4>, 3> spans = {{{0, t1, 0, first}, {t1, t2, first, last}, {t2, 1, last, end}}};
    std::vector<float> extra(kTrainSteps, 0);
    for (const auto& [from, to, begin, finish] : spans) {
        const auto [metres, room] = measure(from, to);
        if (metres > finish - begin || (room <= 0 && metres < finish - begin))
            throw std::runtime_error(fmt::format("{}: the track from {:.0f} to {:.0f} m is too short for the timetable",
                                                 lane, begin, finish));
        for (int k = 0; k < kTrainSteps; ++k)
            if (free[size_t(k)] && k * step >= from && (k + 1) * step <= to)
                extra[size_t(k)] = (finish - begin - metres) / room;
    }
    std::vector<float> lengths(kTrainSteps);
    for (size_t k = 0; k < lengths.size(); ++k) lengths[k] = (density[k] + extra[k]) * step;
    return lengths;
}

constexpr float kMargin = 0.1f;  // how much nearer a claimed control point is than any other, far above rounding

struct Claim {
    Vec3 at;
    float distance;
};

class Builder {
public:
    explicit Builder(const Plan& plan) : plan_(plan), streets_(plan) {
        std::vector<int> uids;
        const auto positions = Lanes::BuildingPositions(plan, &uids);
        for (size_t i = 0; i < uids.size(); ++i) buildings_.push_back({uids[i], positions[i]});
    }

    Traffic Make() {
        Roads();
        for (const auto& t : plan_.trams) Tram(t);
        const auto railway =
            std::find_if(plan_.lines.begin(), plan_.lines.end(), [](const PlanLine& l) { return l.kind == "railway"; });
        if (railway != plan_.lines.end())
            for (const auto& timetable : timetables) Train(*railway, timetable);
        Boats();
        ClaimTrains();
        ClaimStart();
        ClaimRoads();
        Traffic out;
        int n = 0;
        std::string loop;
        for (auto& d : drafts_) {
            if (d.kind == Kind::Road) {
                d.name = d.mirror ? loop + "_Mirror" : fmt::format("Spline_Road_{}", n++);
                if (d.loop && !d.mirror) loop = d.name;
            }
            const bool opens = d.own != 0 || d.start;
            if ((d.kind == Kind::Road || d.kind == Kind::Train) && !opens) continue;
            out.lanes.push_back({d.name, ToSpline(d), d.needs});
        }
        for (const auto& pad : Lanes::Helipads(plan_)) out.flights.push_back(Flight(pad, out.flights.size()));
        return out;
    }

private:
    struct Building {
        int uid;
        Vec3 at;
    };

    Vec3 Junction(int j) const { return V(streets_.junctions()[static_cast<size_t>(j)]); }

    // The runs of open road along every grid line, each split where a street is closed or water takes the road.
    std::vector<Run> Runs(bool alongX) const {
        std::map<long, std::vector<const RoadPiece*>> lines;  // by the line's place across, to the decimetre
        for (const auto& p : streets_.pieces()) {
            if (p.kind == RoadPiece::Kind::Diagonal || p.alongX != alongX || p.closed) continue;
            lines[std::lround((alongX ? p.middle.z : p.middle.x) * 10)].push_back(&p);
        }
        std::vector<Run> runs;
        for (auto& [across, pieces] : lines) {
            std::sort(pieces.begin(), pieces.end(), [&](const RoadPiece* a, const RoadPiece* b) {
                return alongX ? a->middle.x < b->middle.x : a->middle.z < b->middle.z;
            });
            bool fresh = true;
            for (const RoadPiece* p : pieces) {
                if (fresh || runs.back().to != p->from) runs.push_back({{}, p->from, p->from});
                fresh = false;
                runs.back().pieces.push_back(p);
                runs.back().to = p->to;
            }
        }
        return runs;
    }

    static std::vector<const RoadPiece*> Bridges(const Run& run) {
        std::vector<const RoadPiece*> out;
        for (const RoadPiece* p : run.pieces)
            if (p->kind == RoadPiece::Kind::Bridge) out.push_back(p);
        return out;
    }

    // A ring round the city when its four edges are open from corner to corner, and a straight lane each way along
    // every other run of road and every diagonal.
    void Roads() {
        const auto alongX = Runs(true), alongZ = Runs(false);
        std::vector<const Run*> straight;
        for (const auto& r : alongX) straight.push_back(&r);
        for (const auto& r : alongZ) straight.push_back(&r);
        if (!alongX.empty() && !alongZ.empty()) {
            const Run &s = alongX.front(), &n = alongX.back(), &w = alongZ.front(), &e = alongZ.back();
            if (&s != &n && &w != &e && s.from == w.from && s.to == e.from && n.from == w.to && n.to == e.to) {
                Ring(s, e, n, w);
                std::erase_if(straight, [&](const Run* r) { return r == &s || r == &n || r == &w || r == &e; });
            }
        }
        for (const Run* r : straight) BothWays(Junction(r->from), Junction(r->to), Bridges(*r), kJunctionHalf);
        for (const auto& d : plan_.diagonals)
            BothWays(V(Layout::BlockCorner(plan_, d.from)), V(Layout::BlockCorner(plan_, d.to)), {}, kDiagonalMouth);
    }

    void BothWays(Vec3 a, Vec3 b, const std::vector<const RoadPiece*>& bridges, float mouth) {
        const Vec3 d = glm::normalize(Flat(b - a));
        for (const bool back : {false, true}) {
            Draft lane;
            Leg(lane.segments, back ? b - d * mouth : a + d * mouth, back ? a + d * mouth : b - d * mouth, bridges,
                kKeepRight);
            drafts_.push_back(std::move(lane));
        }
    }

    // The ring round the city, anticlockwise: each edge, then the turn at its end into the next. Its reverse is drawn
    // the same way round on the other side of the road; the game runs that lane's vehicles from its end to its start.
    void Ring(const Run& south, const Run& east, const Run& north, const Run& west) {
        const std::array corners = {Junction(south.from), Junction(south.to), Junction(north.to), Junction(north.from)};
        const std::array edges = {&south, &east, &north, &west};
        float round = 0;
        for (size_t k = 0; k < 4; ++k) round += glm::length(corners[(k + 1) % 4] - corners[k]);
        for (const float offset : {kKeepRight, -kKeepRight}) {
            // Only a loop longer than 150 m runs both ways.
            if (offset < 0 && round <= 150) break;
            Draft ring;
            ring.loop = true;
            ring.mirror = offset < 0;
            for (size_t k = 0; k < 4; ++k) {
                const Vec3 a = corners[k], b = corners[(k + 1) % 4], c = corners[(k + 2) % 4];
                const Vec3 d = glm::normalize(Flat(b - a)), next = glm::normalize(Flat(c - b));
                Leg(ring.segments, a + d * kJunctionHalf, b - d * kJunctionHalf, Bridges(*edges[k]), offset);
                ring.segments.push_back(Turn(b, d, next, offset));
            }
            drafts_.push_back(std::move(ring));
        }
    }

    // The tram runs out along one track and back along the other, turning round at each end of its line.
    void Tram(const PlanTram& t) {
        const bool alongX = t.axis == 'z';
        const Vec3 a =
            V(alongX ? Layout::BlockCorner(plan_, {t.from, t.index}) : Layout::BlockCorner(plan_, {t.index, t.from}));
        const Vec3 b = V(alongX ? Layout::BlockCorner(plan_, {t.to + 1, t.index})
                                : Layout::BlockCorner(plan_, {t.index, t.to + 1}));
        const Vec3 d = glm::normalize(Flat(b - a)), r = RightOf(d) * kTrackHalf, y(0, kTramY, 0);
        const Vec3 mid = (a + b) / 2.f + y;
        Draft tram;
        tram.kind = Kind::Tram;
        tram.loop = true;
        tram.name = fmt::format("Spline_Tram_{}", &t - plan_.trams.data());
        tram.segments.push_back(Straight(mid + r, b + y + r));
        TurnRound(tram.segments, b + y, d);
        tram.segments.push_back(Straight(b + y - r, a + y - r));
        TurnRound(tram.segments, a + y, -d);
        tram.segments.push_back(Straight(a + y + r, mid + r));
        drafts_.push_back(std::move(tram));
    }

    // Half a circle round `centre` from the right track, heading `h`, to the left one.
    static void TurnRound(std::vector<Segment>& out, Vec3 centre, Vec3 h) {
        const Vec3 right = RightOf(h) * kTrackHalf, ahead = h * kTrackHalf;
        const Vec3 from = centre + right, tip = centre + ahead, to = centre - right;
        out.push_back({from, from + ahead * kArc, tip + right * kArc, tip});
        out.push_back({tip, tip - right * kArc, to + ahead * kArc, to});
    }

    // A train runs in from the country along its track, calls at the station it reaches first and ends at the
    // terminus. The parameter of a spline is shared out evenly between its segments, so the control points are laid
    // out to put the timetable's two crawls at the two stations: equal segments up to the first station's, a segment
    // across its platform long enough for a stop of a few seconds, short ones between the stations, and the last one
    // across the terminus.
    void Train(const PlanLine& line, const Timetable& timetable) {
        const bool alongX = line.axis == 'z';
        const float high = Layout::Along(plan_, line.axis, line.index),
                    mid = high - Layout::Extra(plan_, line.axis, line.index) / 2;
        const Vec3f far = Layout::BlockCorner(plan_, {plan_.columns, plan_.rows});
        const float gridStart = alongX ? plan_.gridX : plan_.gridZ, gridEnd = alongX ? far.x : far.z;
        const auto at = [&](float along, float across) {
            return alongX ? Vec3(along, kRailY, mid + across) : Vec3(mid + across, kRailY, along);
        };
        // Where the scene lays rails: in pieces of 10 m out to the horizon, on land.
        std::optional<float> low, top;
        for (float along = gridStart - 700 + 5; along < gridEnd + 700; along += 10) {
            const Vec3 c = at(along, 0);
            if (!Layout::OnLand(plan_, c.x, c.z, 5)) continue;
            if (!low) low = along - 5;
            top = along + 5;
        }
        if (!low) return;
        // The terminus is the end of the line that stops nearer the city; the trains come from the other one.
        const bool towardsLow = gridStart - *low <= *top - gridEnd;
        const float sign = towardsLow ? -1.f : 1.f, origin = towardsLow ? *top - 10 : *low + 10;
        const float total = towardsLow ? origin - *low : *top - origin;
        std::vector<float> stations;
        for (const int s : line.stations)
            stations.push_back((Layout::Along(plan_, alongX ? 'x' : 'z', s) + 30 - origin) * sign);
        std::sort(stations.begin(), stations.end());
        // The engine leads two carriages of 18.5 m: with it this far past a platform's middle, the train stands
        // centred along the platform.
        constexpr float lead = 18.5f;
        const float first = (stations.empty() ? total - 300 : stations.front()) + lead;
        const float last = stations.size() > 1 ? stations.back() + lead : total - 6;

        const std::vector<float> lengths =
            TimetableSteps(timetable.lane, timetable.stops, first, last, std::min(total, last + 10));
        Draft train;
        train.kind = Kind::Train;
        train.name = std::string(timetable.lane);
        const Vec3 d = glm::normalize(Flat(at(origin + sign, 0) - at(origin, 0)));
        const Vec3 track = RightOf(d) * (timetable.lane == timetables[0].lane ? kTrackHalf : -kTrackHalf);
        float s = 0;
        for (const float length : lengths) {
            train.segments.push_back(
                Straight(at(origin + sign * s, 0) + track, at(origin + sign * (s + length), 0) + track));
            s += length;
        }
        for (const auto& district : plan_.districts)
            for (const auto& b : district.buildings)
                if (b.operation == "TRAINSTATION") train.needs.push_back(b.uid);
        drafts_.push_back(std::move(train));
    }

    // Boats sail along the coast past the harbour, from out of sight to out of sight, each kind on its own course.
    void Boats() {
        if (plan_.city != kBoatCity || plan_.shores.empty() || plan_.harbours.empty()) return;
        const PlanShore& shore = plan_.shores.front();
        const bool alongX = shore.side == 'n' || shore.side == 's';
        const float toWater = shore.side == 'n' || shore.side == 'e' ? 1.f : -1.f;
        const float harbour = (plan_.harbours.front().from + plan_.harbours.front().to) / 2;
        const auto at = [&](float along, float out) {
            const float across = shore.at + toWater * out;
            return alongX ? Vec3(harbour + along, 0, across) : Vec3(across, 0, harbour + along);
        };
        struct Course {
            const char* name;
            std::array<std::array<float, 2>, 5> points;  // along the shore from the harbour's middle, and out to sea
        };
        static constexpr std::array courses = {
            Course{"Spline_Harbour_Yacht", {{{-1300, 170}, {-350, 115}, {0, 80}, {350, 115}, {1300, 170}}}},
            Course{"Spline_Coast_Sailboat", {{{1300, 250}, {450, 175}, {-110, 130}, {-550, 160}, {-1300, 260}}}},
        };
        for (const auto& course : courses) {
            std::vector<Vec3> points;
            for (const auto& p : course.points) points.push_back(at(p[0], p[1]));
            Draft boat;
            boat.kind = Kind::Boat;
            boat.name = course.name;
            boat.segments = Smooth(points, false);
            drafts_.push_back(std::move(boat));
        }
    }

    // A smooth curve through the points, each heading for the next past the one before it.
    static std::vector<Segment> Smooth(const std::vector<Vec3>& p, bool loop) {
        const size_t n = p.size();
        const auto tangent = [&](size_t i) {
            if (loop) return (p[(i + 1) % n] - p[(i + n - 1) % n]) / 2.f;
            if (i == 0) return p[1] - p[0];
            if (i + 1 == n) return p[n - 1] - p[n - 2];
            return (p[i + 1] - p[i - 1]) / 2.f;
        };
        std::vector<Segment> out;
        for (size_t i = 0; i + 1 < n + (loop ? 1 : 0); ++i) {
            const size_t j = (i + 1) % n;
            out.push_back({p[i], p[i] + tangent(i) / 3.f, p[j] - tangent(j) / 3.f, p[j]});
        }
        return out;
    }

    // An aircraft climbs away from its pad towards a circle over the city, flies round it once and comes back down
    // the way it went up. Every pad has a circle of its own, alternately clockwise, above the tallest building.
    TrafficPath Flight(const Helipad& pad, size_t index) const {
        float tallest = 0;
        for (const auto& d : plan_.districts)
            for (const auto& b : d.buildings) tallest = std::max(tallest, b.size.y);
        const float cruise = std::max(tallest + 12, pad.pad.y + 25);
        constexpr float radius = 150, approach = 100;
        const Vec3f far = Layout::BlockCorner(plan_, {plan_.columns, plan_.rows});
        const Vec3 centre((plan_.gridX + far.x) / 2, 0, (plan_.gridZ + far.z) / 2);
        Vec3 out = Flat(centre - pad.pad);
        out = glm::length(out) < 1 ? Vec3(1, 0, 0) : glm::normalize(out);
        const Vec3 middle = Vec3(pad.pad.x, cruise, pad.pad.z) + out * (approach + radius);
        const float turn = index % 2 == 0 ? 1.f : -1.f;
        const auto onCircle = [&](int k) {
            const float angle = std::atan2(-out.z, -out.x) + turn * static_cast<float>(k) * 1.5707963f;
            return middle + radius * Vec3(std::cos(angle), 0, std::sin(angle));
        };
        const auto heading = [&](int k) {
            const float angle = std::atan2(-out.z, -out.x) + turn * static_cast<float>(k) * 1.5707963f;
            return turn * Vec3(-std::sin(angle), 0, std::cos(angle));
        };
        const Vec3 rise(0, (cruise - pad.pad.y) * 0.2f, 0);
        Draft flight;
        flight.loop = false;
        flight.segments.push_back({pad.pad, pad.pad + out * (approach * 0.35f) + rise,
                                   onCircle(0) - heading(0) * (approach * 0.35f), onCircle(0)});
        for (int k = 0; k < 4; ++k)
            flight.segments.push_back({onCircle(k), onCircle(k) + heading(k) * (kArc * radius),
                                       onCircle(k + 1) - heading(k + 1) * (kArc * radius), onCircle(k + 1)});
        flight.segments.push_back({onCircle(4), onCircle(4) + heading(4) * (approach * 0.35f),
                                   pad.pad + out * (approach * 0.35f) + rise, pad.pad});
        return {fmt::format("Flight_{}", pad.building), ToSpline(flight), {}};
    }

    bool Taken(int uid) const {
        return std::any_of(drafts_.begin(), drafts_.end(), [&](const Draft& d) { return d.own == uid; });
    }

    // Whether a control point at `at` would be the nearest of all to `target`, by a margin, and take no other
    // claimed place's nearest from it.
    bool Holds(const Draft& lane, Vec3 at, Vec3 target) const {
        const float distance = glm::length(at - target);
        for (const auto& d : drafts_) {
            if (&d == &lane) continue;
            for (const Vec3& a : d.Anchors())
                if (glm::length(a - target) <= distance + kMargin) return false;
        }
        for (const auto& c : claims_)
            if (glm::length(at - c.at) <= c.distance + kMargin) return false;
        return true;
    }

    // Puts a control point on a straight stretch of the lane where it passes nearest to `target`, when that point
    // would be the target's nearest of all.
    bool ClaimOn(Draft& lane, Vec3 target, float reach) {
        std::optional<std::pair<size_t, Vec3>> best;
        float bestDistance = reach;
        for (size_t i = 0; i < lane.segments.size(); ++i) {
            const Segment& s = lane.segments[i];
            if (!s.straight) continue;
            const Vec3 ab = Flat(s.b - s.a);
            const float length = glm::length(ab);
            if (length < 4) continue;
            const float t = glm::dot(Flat(target - s.a), ab) / (length * length);
            if (t * length < 2 || (1 - t) * length < 2) continue;
            const Vec3 at = Round3(s.a + (s.b - s.a) * t);
            const float distance = glm::length(at - target);
            if (distance < bestDistance) best = {i, at}, bestDistance = distance;
        }
        if (!best || !Holds(lane, best->second, target)) return false;
        const Segment s = lane.segments[best->first];
        lane.segments[best->first] = Straight(s.a, best->second);
        lane.segments.insert(lane.segments.begin() + static_cast<long>(best->first) + 1, Straight(best->second, s.b));
        claims_.push_back({target, bestDistance});
        return true;
    }

    // Each train lane takes a building beside its line for which one of the lane's control points is the nearest
    // of all; the roads claim theirs afterwards and keep clear of it.
    void ClaimTrains() {
        for (auto& lane : drafts_) {
            if (lane.kind != Kind::Train) continue;
            for (const auto& b : buildings_) {
                if (Taken(b.uid)) continue;
                const auto anchors = lane.Anchors();
                const auto nearest = *std::min_element(anchors.begin(), anchors.end(), [&](Vec3 x, Vec3 y) {
                    return glm::length(x - b.at) < glm::length(y - b.at);
                });
                const float distance = glm::length(nearest - b.at);
                if (distance > 45 || !Holds(lane, nearest, b.at)) continue;
                lane.own = b.uid;
                lane.needs.insert(lane.needs.begin(), b.uid);
                claims_.push_back({b.at, distance});
                break;
            }
        }
    }

    // The road nearest to the first initial supply structure that it can claim waits for nothing: the game opens it
    // when the city loads.
    void ClaimStart() {
        for (const Vec3& structure : Lanes::InitialStructures(plan_))
            for (auto& lane : drafts_)
                if (lane.kind == Kind::Road && ClaimOn(lane, structure, 20)) {
                    lane.start = true;
                    return;
                }
    }

    // Every road takes the first building of the plan that lies beside it and that it can claim; it waits for that
    // building to be shown. A road that finds none is left out: no building would ever open it.
    void ClaimRoads() {
        for (auto& lane : drafts_) {
            if (lane.kind != Kind::Road) continue;
            for (const auto& b : buildings_) {
                if (Taken(b.uid) || !ClaimOn(lane, b.at, 25)) continue;
                lane.own = b.uid;
                if (!lane.start) lane.needs.push_back(b.uid);
                break;
            }
        }
    }

    const Plan& plan_;
    const Streets streets_;
    std::vector<Building> buildings_;
    std::vector<Draft> drafts_;
    std::vector<Claim> claims_;
};

std::string PathObject(const TrafficPath& path, int depth) {
    std::string points;
    for (const auto& p : path.spline.Points())
        for (const Vec3& v : {p.position, p.handleIn, p.handleOut})
            points += fmt::format("{}{} {} {}", points.empty() ? "" : ", ", Num(v.x), Num(v.y), Num(v.z));
    std::string needs;
    for (const int uid : path.needs) needs += fmt::format("{}#b{}", needs.empty() ? "" : ", ", uid);
    return fmt::format("{}<Object name=\"{}\" with=\"BezierSplineComponent{}\"{}{} points=\"{}\"/>\n",
                       std::string(static_cast<size_t>(depth) * 2, ' '), path.name,
                       needs.empty() ? "" : " SplineRequirements", path.spline.Loop() ? " loop=\"true\"" : "",
                       needs.empty() ? "" : fmt::format(" buildings=\"{}\"", needs), points);
}

}  // namespace

Traffic Lanes::Make(const Plan& plan) { return Builder(plan).Make(); }

std::vector<Helipad> Lanes::Helipads(const Plan& plan) {
    std::vector<Helipad> out;
    for (const auto& d : plan.districts)
        for (const auto& b : d.buildings)
            for (size_t i = 0; i < b.extensions.size(); ++i) {
                if (b.extensions[i] != "Helipad_") continue;
                const Placement lot = Layout::Lot(plan, b.block, b.lot);
                const Vec3f local = Roofs::PropSpot(b, plan.style, i);
                // Lots face north or south: a building that faces south is turned half round.
                const float turn = lot.yaw == 0 ? 1.f : -1.f;
                out.push_back({b.uid, V(lot.position) + Vec3(turn * local.x, local.y + kPadTop, turn * local.z)});
            }
    return out;
}

std::vector<Platform> Lanes::Platforms(const Plan& plan) {
    std::vector<Platform> out;
    for (const auto& l : plan.lines) {
        if (l.kind != "railway") continue;
        const bool alongX = l.axis == 'z';
        const float mid = Layout::Along(plan, l.axis, l.index) - Layout::Extra(plan, l.axis, l.index) / 2;
        for (const int s : l.stations) {
            const float along = Layout::Along(plan, alongX ? 'x' : 'z', s) + 30;
            for (const float side : {-kPlatformAcross, kPlatformAcross})
                out.push_back(
                    {alongX ? Vec3(along, 0, mid + side) : Vec3(mid + side, 0, along), alongX, kPlatformHalf});
        }
    }
    return out;
}

bool Platform::Beside(mw::Vec3 p) const {
    const float along = alongX ? p.x - middle.x : p.z - middle.z;
    const float across = alongX ? p.z - middle.z : p.x - middle.x;
    // A train on the track beside the platform, anywhere along its length.
    return std::fabs(along) <= halfLength && std::fabs(across) <= 6;
}

std::vector<TrainStop> Lanes::StopsOf(std::string_view lane) {
    for (const auto& t : timetables)
        if (t.lane == lane) return {t.stops.begin(), t.stops.end()};
    return {};
}

std::vector<Vec3> Lanes::InitialStructures(const Plan& plan) {
    static constexpr std::array initial = {"Deco_WaterTower_", "Deco_Electrical_", "WWarehouse", "EWarehouse",
                                           "GGarage"};
    std::vector<Vec3> out;
    for (const auto& d : plan.districts)
        for (const auto& e : d.elements) {
            if (!e.supply || std::find(initial.begin(), initial.end(), e.kind) == initial.end()) continue;
            if (const auto place = Layout::LotSlot(plan, e.block, e.lot, e.slot)) out.push_back(V(place->position));
        }
    return out;
}

std::vector<Vec3> Lanes::BuildingPositions(const Plan& plan, std::vector<int>* uids) {
    std::vector<Vec3> out;
    for (const auto& d : plan.districts)
        for (const auto& b : d.buildings) {
            out.push_back(V(Layout::Lot(plan, b.block, b.lot).position));
            if (uids) uids->push_back(b.uid);
        }
    return out;
}

int Lanes::Nearest(const std::vector<TrafficPath>& lanes, Vec3 at) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < lanes.size(); ++i)
        for (const auto& p : lanes[i].spline.Points())
            if (const float d = glm::length(p.position - at); d < bestDistance)
                best = static_cast<int>(i), bestDistance = d;
    return best;
}

int Lanes::NearestFlight(const std::vector<TrafficPath>& flights, Vec3 at) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < flights.size(); ++i) {
        const auto& points = flights[i].spline.Points();
        if (points.empty()) continue;
        const float d = std::min(glm::length(points.front().position - at), glm::length(points.back().position - at));
        if (d < bestDistance) best = static_cast<int>(i), bestDistance = d;
    }
    return best;
}

std::string Lanes::SceneObjects(const Traffic& traffic, std::string_view root) {
    const bool cars = root == "CarMediator";
    std::string out = fmt::format("    <Object name=\"{}\">\n", cars ? "Lanes" : "Flights");
    for (const auto& path : cars ? traffic.lanes : traffic.flights) out += PathObject(path, 3);
    return out + "    </Object>\n";
}

}  // namespace cities
