#include "Fleet.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "MeshKit.h"
#include "SceneText.h"
#include "VehicleMaker.h"

namespace cities {
namespace {

using mw::models::TurningPart;
using mw::models::VehicleLook;
using mw::models::VehicleMaker;

// Wheels roll at a walking pace to the eye: any faster and, at 30 frames a second, their hubs seem to turn backwards.
constexpr float kWheelRim = 200;  // degrees a second times the wheel's radius
// Rotors turn by the frame; the aircraft view sets them faster with the game's speed.
constexpr float kRotorSpeed = 9;

Vec3f Of(const mw::Vec3& v) { return {v.x, v.y, v.z}; }

struct Box {
    mw::Vec3 centre, size;
};

// The box round a body, from the ground up, so that a tap on the moving figure hits it.
Box BodyBox(const VehicleLook& look) {
    mw::models::MeshKit kit;
    VehicleMaker::Body(look.body, kit);
    mw::Vec3 low(1e9f), high(-1e9f);
    for (const auto& vertex : kit.vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    low.y = std::min(low.y, 0.0f);
    return {(low + high) * 0.5f, high - low};
}

// What turns a part: a wheel rolls about its axle by game time, a rotor or propeller turns by the frame, which the
// aircraft view switches and speeds.
std::string Turning(const TurningPart& part) {
    if (part.radius > 0) return "with=\"Spinner\" speed=\"" + Vec(Of(part.axis * (kWheelRim / part.radius))) + "\"";
    return fmt::format(
        "with=\"RotatingScript\" xRotation=\"{}\" yRotation=\"{}\" zRotation=\"{}\" "
        "SpeedRotation=\"{}\"",
        Num(part.axis.x), Num(part.axis.y), Num(part.axis.z), Num(kRotorSpeed));
}

// One template: the body with its class, collider and mesh, its turning parts as children at their pivots.
std::string Template(const VehicleLook& look, std::string_view component, const std::string& id, int index) {
    const Box box = BodyBox(look);
    std::string text = "      " +
                       Element("Object")
                           .Set("name", fmt::format("{}_{}", look.kind, index))
                           .Set("id", id)
                           .Set("with", std::string(component) + " BoxCollider MeshRenderer")
                           .Set("type", look.kind)
                           .Set("camPos", Vec(Of(look.eye)))
                           .Set("center", Vec(Of(box.centre)))
                           .Set("size", Vec(Of(box.size)))
                           .Set("mesh", look.body)
                           .Open() +
                       "\n";
    int part = 0;
    for (const TurningPart& p : look.parts) {
        const std::string name = p.mesh.substr(p.mesh.rfind('/') + 1);
        text += fmt::format("        <MeshRenderer name=\"{}_{}\" position=\"{}\" mesh=\"{}\" {}/>\n", name, part++,
                            Vec(Of(p.pivot)), p.mesh, Turning(p));
    }
    return text + "      </Object>\n";
}

// The view's root object round its templates, its content and what it is given.
std::string View(std::string_view name, std::string_view component, std::string_view field,
                 const std::vector<VehicleLook>& looks, std::string_view prefix, std::string_view children) {
    std::vector<std::string> ids;
    std::string templates;
    for (const VehicleLook& look : looks) {
        ids.push_back(fmt::format("{}{}", prefix, ids.size()));
        templates += Template(look, component, ids.back(), static_cast<int>(ids.size()) - 1);
    }
    std::vector<std::string> refs;
    refs.reserve(ids.size());
    for (const std::string& id : ids) refs.push_back("#" + id);
    std::string text = "  " +
                       Element("Object")
                           .Set("name", std::string(name))
                           .Set("with", std::string(name))
                           .Set("content", "Content")
                           .Set(field, Join(refs))
                           .Open() +
                       "\n";
    text += "    <Object name=\"Templates\" active=\"false\">\n" + templates + "    </Object>\n";
    text += "    <Object name=\"Content\"/>\n";
    text += children;
    return text + "  </Object>\n";
}

// The kinds that run on rails or water, each where the plan has its way.
std::set<std::string> KindsOfWays(const Plan& plan) {
    std::set<std::string> kinds;
    if (!plan.trams.empty()) kinds.insert("TRAM");
    const auto has = [&](std::string_view kind) {
        return std::ranges::any_of(plan.lines, [&](const PlanLine& line) { return line.kind == kind; });
    };
    if (has("railway")) kinds.insert("TRAIN");
    if (has("river") || !plan.harbours.empty()) kinds.insert({"SAILBOAT", "YACHT"});
    return kinds;
}

}  // namespace

std::string Fleet::CarView(const Plan& plan, std::string_view lanes) {
    static const std::set<std::string> ways{"TRAM", "TRAIN", "SAILBOAT", "YACHT"};
    const std::set<std::string> here = KindsOfWays(plan);
    std::vector<VehicleLook> looks;
    for (VehicleLook& look : VehicleMaker::Fleet(plan.style))
        if (!ways.contains(look.kind) || here.contains(look.kind)) looks.push_back(std::move(look));
    return View("CarMediator", "CarClass", "carTemplates", looks, "car", lanes);
}

std::string Fleet::HeliView(std::string_view flights) {
    std::vector<VehicleLook> looks = VehicleMaker::Aircraft();
    // The view never draws the last template: repeating the first lets every kind fly.
    looks.push_back(looks.front());
    return View("HeliMediator", "HeliClass", "heliTemplates", looks, "heli", flights);
}

}  // namespace cities
