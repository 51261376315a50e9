#include "QuestPropsAnimals.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Layout.h"
#include "SceneText.h"

namespace cities {
namespace {

// The figures stand in the parks of the districts up to this level, which a player has opened by the time quests
// begin.
constexpr int kHighestLevel = 3;
// The hat the people wear already, so that a hat handed out is one they can put on.
constexpr const char* kFirstHat = "m_SailorHat01";

struct Figure {
    const char* name;   // the figure's name after its quest's: "Goat" gives Quest_Animals_Goat_1
    const char* tag;    // the element: Animator for a figure that plays clips, MeshRenderer for a thing
    const char* model;  // rig or mesh
    const char* behaviour;
    Vec3f box;  // the collider, standing on the ground
    float scale = 1;
};

struct Props {
    const char* quest;  // its object's name
    const char* with;
    std::pair<const char*, std::string> field;  // the quest's own, if any
    Figure figure;
    int count;
    std::array<float, 2> side;  // where in each park, clear of the park's own things
};

std::vector<Placement> Parks(const Plan& plan) {
    std::vector<Placement> parks;
    for (int level = 1; level <= kHighestLevel; ++level)
        for (const auto& d : plan.districts)
            if (d.level == level)
                for (const auto& park : d.parks) parks.push_back(Layout::Lot(plan, park.block, park.lot));
    if (parks.empty()) throw std::runtime_error("the first districts have no park for the quest figures");
    return parks;
}

std::string Write(const Plan& plan, const Props& props, int firstPark) {
    const auto parks = Parks(plan);
    Element quest("Object");
    quest.Set("name", props.quest).Set("with", props.with);
    if (props.field.first) quest.Set(props.field.first, props.field.second);
    std::string out = "      " + quest.Open() + "\n";
    for (int i = 0; i < props.count; ++i) {
        const Placement& park = parks[static_cast<size_t>(firstPark + i) % parks.size()];
        const float spread = static_cast<float>(i % 2) * 2 - 1;
        const Vec3f at{park.position.x + props.side[0] + spread * (props.side[1] != 0 ? 2.f : 0.f), 0,
                       park.position.z + props.side[1] + spread * (props.side[0] != 0 ? 2.f : 0.f)};
        const Figure& f = props.figure;
        const std::string name = i == 0 && std::string_view(props.quest) == "Quest_Hats"
                                     ? std::string(kFirstHat)
                                     : fmt::format("{}_{}_{}", props.quest, f.name, i + 1);
        Element e(f.tag);
        e.Set("name", name).Set("active", "false").At(at, static_cast<float>(i * 97 % 360));
        if (f.scale != 1) e.Set("scale", Num(f.scale));
        e.Set(std::string_view(f.tag) == "Animator" ? "rig" : "mesh", f.model);
        e.Set("with", "QuestElement BoxCollider").Set("uid", std::to_string(i + 1));
        e.Set("questElementBehavior", f.behaviour).Set("radius", "4");
        e.Set("BoxCollider.size", Vec(f.box)).Set("BoxCollider.center", Vec({0, f.box.y / 2, 0}));
        out += "        " + e.Closed() + "\n";
    }
    out += "      </Object>\n";
    return out;
}

}  // namespace

std::string QuestAnimalsProps(const Plan& plan) {
    return Write(plan,
                 {"Quest_Animals",
                  "QuestAnimals",
                  {"animalType", "ANIMAL_GOAT"},
                  {"Goat", "Animator", "animals/Goat", "EAT", {1.2f, 1.6f, 1.6f}, 1.6f},
                  3,
                  {0, -7}},
                 0);
}

std::string QuestDogsProps(const Plan& plan) {
    return Write(plan,
                 {"Quest_Dogs",
                  "QuestDogs",
                  {},
                  {"Dog", "Animator", "animals/Dog", "WALK_AROUND", {1, 1.2f, 1.3f}, 1.6f},
                  4,
                  {7, 0}},
                 1);
}

std::string QuestHatsProps(const Plan& plan) {
    return Write(plan,
                 {"Quest_Hats",
                  "QuestHats",
                  {},
                  {"Hat", "MeshRenderer", "hats/m_SailorHat01", "NOTHING", {0.5f, 0.4f, 0.5f}, 5},
                  4,
                  {0, 7}},
                 2);
}

std::string QuestZombieProps(const Plan& plan) {
    // The zombies wait for the first home of the second district.
    std::string building;
    for (const auto& d : plan.districts)
        if (d.level == 2 && building.empty())
            for (const auto& b : d.buildings)
                if (b.operation == "RESIDENTS" && building.empty()) building = fmt::format("#b{}", b.uid);
    if (building.empty()) throw std::runtime_error("the second district has no home for the zombies to come from");
    return Write(plan,
                 {"Quest_Zombie",
                  "QuestZombie",
                  {"requiredBuilding", building},
                  {"Zombie", "Animator", "people/zombie", "WALK_AROUND", {1, 2, 1}},
                  4,
                  {-7, 0}},
                 3);
}

}  // namespace cities
