#include "QuestRunners.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Layout.h"
#include "SceneText.h"

namespace cities {

namespace {

using mw::Vec3;

constexpr int kUidMan = 9101, kUidFlee = 9102, kUidLover = 9103;
constexpr float kHalfCourse = 150;      // metres either side of the middle of the city
constexpr float kPavementInset = 6.5f;  // from the middle of the road to the runner's line round a block
constexpr float kParkInset = 2.5f;      // from the edge of a park to the runner's line round it
constexpr float kFigureHalf = 1.5f, kFigureTall = 2;

Vec3f V(Vec3 v) { return {v.x, v.y, v.z}; }

/// One element on a line of its own, `depth` levels in.
std::string Line(int depth, const std::string& text) {
    return std::string(static_cast<size_t>(depth) * 2, ' ') + text + "\n";
}

/// Straight segments through the anchors: each handle a third of the way to its neighbour.
std::string Points(const std::vector<Vec3>& anchors, bool loop) {
    std::string out;
    const auto n = anchors.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = anchors[i];
        const Vec3 prev = i > 0 ? anchors[i - 1] : loop ? anchors[n - 1] : p - (anchors[1] - p);
        const Vec3 next = i + 1 < n ? anchors[i + 1] : loop ? anchors[0] : p + (p - anchors[n - 2]);
        for (const Vec3& v : {p, p + (prev - p) / 3.0f, p + (next - p) / 3.0f})
            out += fmt::format("{}{}", out.empty() ? "" : ", ", Vec(V(v)));
    }
    return out;
}

std::string Spline(const std::string& name, const std::vector<Vec3>& anchors, bool loop, int depth) {
    return Line(depth, Element("Object")
                           .Set("name", name)
                           .Set("with", "BezierSplineComponent")
                           .Set("loop", loop ? "true" : "")
                           .Set("points", Points(anchors, loop))
                           .Closed());
}

/// A tappable figure of the people's kit with its quest element.
Element Figure(const std::string& name, const std::string& rig, const std::string& type, int uid) {
    Element e("Animator");
    e.Set("name", name)
        .Set("rig", "people/" + rig)
        .Set("with", "QuestElement BoxCollider")
        .Set("questElementType", type)
        .Set("uid", uid ? std::to_string(uid) : "")
        .Set("scale", "2")
        .Set("size", Vec({2 * kFigureHalf, kFigureTall, 2 * kFigureHalf}))
        .Set("center", Vec({0, kFigureTall / 2, 0}));
    return e;
}

/// A road of two lanes, one each way along the same grid line.
struct Street {
    bool alongX = true;
    float across = 0;  // the middle of the road
    float from = 0, to = 0;
    std::array<std::string, 2> lanes;
};

std::vector<Street> Streets(const Traffic& traffic) {
    std::vector<Street> out;
    for (const auto& lane : traffic.lanes) {
        if (lane.name.rfind("Spline_Road_", 0) != 0 || lane.spline.Loop() || lane.spline.PointCount() < 2) continue;
        const Vec3 a = lane.spline.Point(0).position, b = lane.spline.Points().back().position;
        const bool alongX = std::abs(b.x - a.x) > std::abs(b.z - a.z);
        const float across = alongX ? a.z : a.x;
        const float from = std::min(alongX ? a.x : a.z, alongX ? b.x : b.z);
        const float to = std::max(alongX ? a.x : a.z, alongX ? b.x : b.z);
        const auto twin = std::find_if(out.begin(), out.end(), [&](const Street& s) {
            return s.alongX == alongX && s.lanes[1].empty() && std::abs(s.across - across) < 6;
        });
        if (twin == out.end()) {
            out.push_back({alongX, across, from, to, {lane.name, ""}});
            continue;
        }
        twin->across = (twin->across + across) / 2;
        twin->from = std::max(twin->from, from);
        twin->to = std::min(twin->to, to);
        twin->lanes[1] = lane.name;
    }
    std::erase_if(out, [](const Street& s) { return s.lanes[1].empty(); });
    return out;
}

/// The two-lane street along that axis nearest the middle that runs past it.
const Street& Nearest(const std::vector<Street>& streets, bool alongX, Vec3f centre) {
    const float along = alongX ? centre.x : centre.z, across = alongX ? centre.z : centre.x;
    const Street* best = nullptr;
    for (const auto& s : streets) {
        if (s.alongX != alongX || s.from > along || s.to < along) continue;
        if (!best || std::abs(s.across - across) < std::abs(best->across - across)) best = &s;
    }
    if (!best) throw std::runtime_error("the marathon finds no street of two lanes through the middle of the city");
    return *best;
}

std::vector<Vec3> Course(const Street& s, Vec3f centre, float offset) {
    const float along = s.alongX ? centre.x : centre.z;
    const float from = std::max(s.from + 10, along - kHalfCourse), to = std::min(s.to - 10, along + kHalfCourse);
    const float across = s.across + offset;
    constexpr float y = 0.05f;
    if (s.alongX) return {{from, y, across}, {to, y, across}};
    return {{across, y, from}, {across, y, to}};
}

/// The runner's line round the edge of a park, anticlockwise from its south-west corner: the first park of the
/// district, or else the pavement round the district's first block.
std::vector<Vec3> RoundPark(const Plan& plan, size_t district) {
    if (plan.districts.empty()) throw std::runtime_error("a city without districts has no runners");
    const PlanDistrict& d = plan.districts[std::min(district, plan.districts.size() - 1)];
    Vec3f low, high;
    if (d.parks.empty()) {
        low = Layout::BlockCorner(plan, d.from);
        high = Layout::BlockCorner(plan, {d.from.x + 1, d.from.z + 1});
        for (float* v : {&low.x, &low.z}) *v += kPavementInset;
        for (float* v : {&high.x, &high.z}) *v -= kPavementInset;
    } else {
        const Vec3f middle = Layout::Lot(plan, d.parks.front().block, d.parks.front().lot).position;
        constexpr float half = LotSize / 2 - kParkInset;
        low = {middle.x - half, 0, middle.z - half};
        high = {middle.x + half, 0, middle.z + half};
    }
    return {{low.x, 0, low.z}, {high.x, 0, low.z}, {high.x, 0, high.z}, {low.x, 0, high.z}};
}

/// A figure below the quest object with one thing of its own below it.
std::string FigureWith(const Element& figure, const Element& thing) {
    return Line(4, figure.Open()) + Line(5, thing.Closed()) + Line(4, "</" + figure.tag() + ">");
}

/// A quest whose figures run round a closed course, the quest's last child, named after it.
std::string RoundQuest(const std::string& name, Element quest, const std::string& figures,
                       const std::vector<Vec3>& course) {
    quest.Set("spline", name + "_Course");
    return Line(3, quest.Open()) + figures + Spline(name + "_Course", course, true, 4) + Line(3, "</Object>");
}

}  // namespace

std::string QuestRunners::Marathon(const Traffic& traffic, Vec3f centre) {
    const auto streets = Streets(traffic);
    const Street &east = Nearest(streets, true, centre), &north = Nearest(streets, false, centre);
    Element quest("Object");
    quest.Set("name", "Quest_Marathon")
        .Set("with", "QuestMarathon")
        .Set("carSplineToRemove1", east.lanes[0])
        .Set("carSplineToRemove2", east.lanes[1])
        .Set("carSplineToRemove3", north.lanes[0])
        .Set("carSplineToRemove4", north.lanes[1])
        .Set("maleRunnerTemplate", "Quest_Marathon_RunnerMale")
        .Set("femaleRunnerTemplate", "Quest_Marathon_RunnerFemale");
    std::string out = Line(3, quest.Open());
    for (const auto& [name, rig] : {std::pair{"Quest_Marathon_RunnerMale", "marathon_runner"},
                                    std::pair{"Quest_Marathon_RunnerFemale", "civilian_female_5"}})
        out += Line(4, Figure(name, rig, "MARATHON_RUNNER", 0).Set("active", "false").Closed());
    // The start lines side by side: the middle course of the street east, then one north, and so on.
    const std::array<std::pair<const Street*, float>, 5> courses{
        {{&east, 0}, {&north, -1.5f}, {&east, -3}, {&north, 1.5f}, {&east, 3}}};
    for (size_t i = 0; i < courses.size(); ++i)
        out += Spline(fmt::format("Quest_Marathon_Course_{}", i + 1),
                      Course(*courses[i].first, centre, courses[i].second), false, 4);
    return out + Line(3, "</Object>");
}

std::string QuestRunners::RunningMan(const Plan& plan) {
    const std::string name = "Quest_RunningMan_1";
    Element quest("Object");
    quest.Set("name", name)
        .Set("with", "QuestRunningMan")
        .Set("elementInHand", name + "_Axe")
        .Set("man", name + "_Man");
    const Element axe = Element("MeshRenderer")
                            .Set("name", name + "_Axe")
                            .Set("mesh", "props/quest_axe")
                            .Set("position", "0.3 0.75 0.1")
                            .Set("rotation", "-60 0 0");
    return RoundQuest(name, quest, FigureWith(Figure(name + "_Man", "civilian_male_3", "MAN_WITH_AXE", kUidMan), axe),
                      RoundPark(plan, 0));
}

std::string QuestRunners::RunningMan2(const Plan& plan) {
    const std::string name = "Quest_RunningMan_2";
    Element quest("Object");
    quest.Set("name", name)
        .Set("with", "QuestRunningMan2")
        .Set("manFlee", name + "_Flee")
        .Set("manFollowing", name + "_Lover");
    const Element hearts = Element("ParticleSystem")
                               .Set("name", name + "_Hearts")
                               .Set("texture", "Sprites/Sparkle.png")
                               .Set("position", "0 1.1 0");
    const std::string figures = Line(4, Figure(name + "_Flee", "civilian_male_1", "ANY", kUidFlee).Closed()) +
                                FigureWith(Figure(name + "_Lover", "civilian_male_4", "MAN_INLOVE", kUidLover), hearts);
    return RoundQuest(name, quest, figures, RoundPark(plan, 1));
}

}  // namespace cities
