/*
 * Writes the scene object of each quest as one closed element on a line of its own. Quests with a
 * target search the districts from the lowest level up and refer to what they find by ids made
 * from its uid, such as #b12 for building 12; they throw a runtime_error with the plan's file name
 * when too little is found. The others ignore the plan.
 */
#include "QuestBuildings.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "SceneText.h"

namespace cities::QuestBuildings {
namespace {

constexpr int kTurbines = 3;
// Compared with the whole extension word of the plan, so the closing underscore counts.
constexpr std::string_view kSolarPanels = "Solar_Panels_";

// The pointers lead into the plan, which must outlive them. The stable sort keeps districts of
// equal level in plan order, so the choice of targets is repeatable.
std::vector<const PlanDistrict*> ByLevel(const Plan& plan) {
    std::vector<const PlanDistrict*> districts;
    for (const auto& d : plan.districts) districts.push_back(&d);
    std::ranges::stable_sort(districts, {}, &PlanDistrict::level);
    return districts;
}

// Fields are set in the order given, after name and with.
std::string Quest(std::string_view name, std::string_view type,
                  const std::vector<std::pair<std::string, std::string>>& fields = {}) {
    Element e("Object");
    e.Set("name", fmt::format("Quest_{}", name)).Set("with", std::string(type));
    for (const auto& [key, value] : fields) e.Set(key, value);
    return "      " + e.Closed() + "\n";
}

}  // namespace

std::string RotateWindturbine(const Plan& plan) {
    std::vector<std::string> turbines;
    // Turbines may be gathered from several districts; once three are found, the size test lets no
    // more in.
    for (const PlanDistrict* d : ByLevel(plan))
        for (const auto& e : d->elements)
            if (e.kind == "Wind_Turbine_" && turbines.size() < kTurbines)
                turbines.push_back(fmt::format("#e{}", e.uid));
    if (turbines.size() < kTurbines) throw std::runtime_error(plan.file + ": fewer than three wind turbines");
    return Quest("RotateWindturbine", "QuestRotateWindturbine", {{"requiredObjects", Join(turbines)}});
}

std::string Extension(const Plan& plan) {
    for (const PlanDistrict* d : ByLevel(plan)) {
        std::vector<std::string> extensions, buildings;
        for (const auto& b : d->buildings) {
            const auto found = std::ranges::find(b.extensions, kSolarPanels);
            if (found == b.extensions.end()) continue;
            // The number after the uid is the position in the building's extension list: panels
            // listed second on building 12 give #x12_1. Both lists grow together, so their entries
            // match by position.
            extensions.push_back(fmt::format("#x{}_{}", b.uid, found - b.extensions.begin()));
            buildings.push_back(fmt::format("#b{}", b.uid));
        }
        // Moves on to the next district only when this one has no panels, so the targets never mix
        // districts.
        if (extensions.empty()) continue;
        return Quest("Extension", "QuestExtension",
                     {{"questElementType", "EXTENSION_SOLARPANELS"},
                      {"extentions", Join(extensions)},
                      {"buildings", Join(buildings)}});
    }
    throw std::runtime_error(plan.file + ": no solar panels for the extension quest");
}

std::string FindBuilderJob(const Plan& /*plan*/) { return Quest("FindBuilderJob", "QuestFindBuilderJob"); }

std::string LevelUpBuilding(const Plan& plan) {
    for (const PlanDistrict* d : ByLevel(plan))
        for (const auto& b : d->buildings)
            if (b.operation == "BARBER")
                return Quest("LevelUpBuilding", "QuestLevelUpBuilding",
                             {{"buildingToUpgrade", fmt::format("#b{}", b.uid)}});
    throw std::runtime_error(plan.file + ": no barber for the level-up quest");
}

std::string Lights(const Plan& /*plan*/) { return Quest("Lights", "QuestLights"); }

std::string Petition1(const Plan& /*plan*/) { return Quest("Petition1", "QuestPetition1"); }

std::string PushNotificationRequest(const Plan& /*plan*/) {
    return Quest("PushNotificationRequest", "QuestPushNotificationRequest");
}

}  // namespace cities::QuestBuildings
