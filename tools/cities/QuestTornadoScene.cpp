#include "QuestTornadoScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "Layout.h"
#include "Roofs.h"
#include "SceneText.h"

namespace cities {

namespace {

constexpr const char* kIndent = "      ";
constexpr const char* kPeopleScale = "2 2 2";
/// Quests begin at this district level; the bandit is caught in front of the first district of it.
constexpr int kQuestLevel = 3;
constexpr int kPolice = 3;
constexpr float kPoliceRing = 3.5f;
constexpr std::size_t kRoofs = 3;
/// The homes' extensions take the first roof spots.
constexpr std::size_t kRoofSpot = 2;

Vec3f Plus(Vec3f a, Vec3f b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3f Lerp(Vec3f a, Vec3f b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }

/// The yaw that turns a figure at `from` to look at `to`; figures look along +z.
float Facing(Vec3f from, Vec3f to) {
    return std::atan2(to.x - from.x, to.z - from.z) * 180.0f / std::numbers::pi_v<float>;
}

/// A point of a building's own space in the world, as its lot places and turns it.
Vec3f OnLot(const Placement& lot, Vec3f local) {
    const float turn = lot.yaw * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn), s = std::sin(turn);
    return {lot.position.x + local.x * c + local.z * s, lot.position.y + local.y,
            lot.position.z - local.x * s + local.z * c};
}

const PlanDistrict* FirstOfLevel(const Plan& plan, int level) {
    const auto found = std::ranges::find(plan.districts, level, &PlanDistrict::level);
    return found == plan.districts.end() ? nullptr : &*found;
}

std::string Figure(const std::string& name, std::string_view rig, Vec3f at, float yaw, const std::string& extra = "") {
    Element e("Animator");
    e.Set("name", name).Set("id", extra).At(at, yaw).Set("scale", kPeopleScale).Set("rig", std::string(rig));
    e.Set("with", "QuestElement").Set("active", "false");
    return e.Closed();
}

// A loop along the roads round the blocks of the first district, which the tutorial has the player fill, so that the
// tornado passes where people walk. Each side is a straight Bezier segment, its
// handles a third of the way along, so the funnel follows the road and turns at the junctions.
std::string Course(const Plan& plan) {
    BlockRef low{plan.columns, plan.rows}, high{0, 0};
    for (const auto& d : plan.districts) {
        if (d.level != 1) continue;
        low = {std::min({low.x, d.from.x, d.to.x}), std::min({low.z, d.from.z, d.to.z})};
        high = {std::max({high.x, d.from.x, d.to.x}), std::max({high.z, d.from.z, d.to.z})};
    }
    const std::array<Vec3f, 4> corners{Layout::BlockCorner(plan, low), Layout::BlockCorner(plan, {high.x + 1, low.z}),
                                       Layout::BlockCorner(plan, {high.x + 1, high.z + 1}),
                                       Layout::BlockCorner(plan, {low.x, high.z + 1})};
    std::vector<std::string> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3f at{corners[i].x, 0, corners[i].z};
        const Vec3f before = corners[(i + corners.size() - 1) % corners.size()];
        const Vec3f after = corners[(i + 1) % corners.size()];
        points.push_back(Vec(at));
        points.push_back(Vec(Lerp(at, {before.x, 0, before.z}, 1.0f / 3)));
        points.push_back(Vec(Lerp(at, {after.x, 0, after.z}, 1.0f / 3)));
    }
    return Element("Object")
        .Set("name", "Quest_Tornado_Course")
        .Set("id", "qtCourse")
        .Set("with", "BezierSplineComponent")
        .Set("loop", "true")
        .Set("points", Join(points))
        .Closed();
}

}  // namespace

std::string QuestTornadoScene::Tornado(const Plan& plan) {
    std::string out = std::string(kIndent) +
                      "<Object name=\"Quest_Tornado\" with=\"QuestTornado\" spline=\"#qtCourse\" "
                      "tornadoTemplate=\"#qtFunnel\">\n";
    out += std::string(kIndent) + "  " + Course(plan) + "\n";
    out +=
        std::string(kIndent) +
        "  <MeshRenderer name=\"Quest_Tornado_Template\" id=\"qtFunnel\" active=\"false\" mesh=\"quest/Tornado\"/>\n";
    return out + kIndent + "</Object>\n";
}

// The police close round the bandit on the road in front of the first district where quests begin.
std::string QuestTornadoScene::Bandit(const Plan& plan) {
    const PlanDistrict* d = FirstOfLevel(plan, kQuestLevel);
    const Vec3f centre = d ? Layout::SideMiddle(plan, d->from, 's') : Vec3f{};
    std::vector<std::string> police;
    std::string figures;
    for (int i = 0; i < kPolice; ++i) {
        const float angle = (static_cast<float>(i) * 2 + 1) * std::numbers::pi_v<float> / kPolice;
        const Vec3f at = Plus(centre, {std::sin(angle) * kPoliceRing, 0, std::cos(angle) * kPoliceRing});
        police.push_back(fmt::format("#qbPolice{}", i));
        figures += std::string(kIndent) + "  " +
                   Figure(fmt::format("Quest_Bandit_Police_{}", i), "people/police", at, Facing(at, centre),
                          fmt::format("qbPolice{}", i)) +
                   "\n";
    }
    figures +=
        std::string(kIndent) + "  " +
        Figure("Quest_Bandit_Bandit", "people/bandit", centre, Facing(centre, Plus(centre, {0, 0, 1})), "qbBandit") +
        "\n";
    return std::string(kIndent) +
           Element("Object")
               .Set("name", "Quest_Bandit")
               .Set("with", "QuestBandit")
               .Set("police", Join(police))
               .Set("bandit", "#qbBandit")
               .Open() +
           "\n" + figures + kIndent + "</Object>\n";
}

// Three homes of the first district, which the tutorial has the player build whole: on each roof a broken patch, and
// a firefighter waiting beside it to be shown once sent. The patch takes a roof spot that no extension of a home
// takes.
std::string QuestTornadoScene::WorkerRooftop(const Plan& plan) {
    const PlanDistrict* d = FirstOfLevel(plan, 1);
    std::vector<std::string> roofs;
    std::string props;
    std::vector<const PlanBuilding*> homes;
    for (const auto& b : d ? std::span(d->buildings) : std::span<const PlanBuilding>())
        if (b.operation == "RESIDENTS" && homes.size() < kRoofs) homes.push_back(&b);
    for (std::size_t i = 0; i < homes.size(); ++i) {
        const PlanBuilding& b = *homes[i];
        const Placement lot = Layout::Lot(plan, b.block, b.lot);
        const Vec3f roof = OnLot(lot, Roofs::PropSpot(b, plan.style, kRoofSpot));
        const Vec3f stand = OnLot(lot, Plus(Roofs::PropSpot(b, plan.style, kRoofSpot), {3, 0, 2}));
        roofs.push_back(fmt::format("#qrRoof{}", i));
        props += std::string(kIndent) + "  " +
                 Element("MeshRenderer")
                     .Set("name", fmt::format("Quest_WorkerRooftop_Roof_{}", i))
                     .Set("id", fmt::format("qrRoof{}", i))
                     .At(roof, lot.yaw)
                     .Set("mesh", "quest/RoofDamage")
                     .Closed() +
                 "\n";
        props +=
            std::string(kIndent) + "  " +
            Figure(fmt::format("Quest_WorkerRooftop_Worker_{}", i), "people/worker_fire", stand, Facing(stand, roof)) +
            "\n";
    }
    props += std::string(kIndent) +
             "  <ParticleSystem name=\"Quest_WorkerRooftop_Smoke\" id=\"qrSmoke\" active=\"false\" "
             "texture=\"Sprites/Cloud.png\"/>\n";
    return std::string(kIndent) +
           Element("Object")
               .Set("name", "Quest_WorkerRooftop")
               .Set("with", "QuestWorkerRooftop")
               .Set("requiredObjects", Join(roofs))
               .Set("smokeTemplate", "#qrSmoke")
               .Open() +
           "\n" + props + kIndent + "</Object>\n";
}

}  // namespace cities
