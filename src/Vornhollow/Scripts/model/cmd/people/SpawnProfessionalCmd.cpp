/*
 * Sends the professional who is missing from the streets out of an active building of their
 * department to a nearby target and back. Run chooses the buildings, makes the figure and starts
 * the outward walk, whose arrival step is WalkBack. The person is registered when the first way is
 * found and removed at the end of the return walk, or as soon as a way is missing.
 */
#include "Vornhollow/Scripts/model/cmd/people/SpawnProfessionalCmd.h"

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

void SpawnProfessionalCmd::Run(mw::GameObject* content) {
    const auto buildings = SceneBuildings();
    // A walk needs a start and another building to go to.
    if (buildings.size() < 2) return;
    const auto department = PeopleSpawnRules::MissingProfessionalDepartment();
    if (!department) return;
    std::vector<BuildingReferences*> departments;
    // The department must be active as well as of the right kind; with none, nobody is sent.
    for (auto* building : buildings)
        if (building->BuildingIsActive() && building->GetBuildingOperation() == *department)
            departments.push_back(building);
    BuildingReferences* start = RandomUtils::GetRandElement(departments).value_or(nullptr);
    if (!start) return;
    BuildingReferences* target = GetRandCloseBuildings(start, PeopleSpawnRules::ProfessionalTargets(buildings));
    if (!target || target == start) return;
    const auto node = NodeNear(Entrance(*start));
    if (!node)
        return mw::Log::Debug("SpawnProfessionalCmd node not found startBuilding {}", start->gameObject().name());
    // The node is kept, not the door, because the return walk ends at this same point.
    startPos = *node;
    targetPos = Entrance(*target);

    const auto original = PeopleProxy::instance().GetPeopleTemplateByProfession(*department);
    if (!MakeFigure(original, content, startPos, true)) return;
    WalkTo(
        startPos, targetPos, [this] { WalkBack(); },
        [this](bool found) {
            if (!found) return Remove();
            Register();
            PlayWalkAnimation();
        });
}

// Starts as soon as the target is reached, without a stop there. The person is registered by now,
// so both removals here go through the people model while it still holds them.
void SpawnProfessionalCmd::WalkBack() {
    WalkTo(
        FigurePos(), startPos, [this] { Remove(); },
        [this](bool found) {
            if (!found) return Remove();
            PlayWalkAnimation();
        });
}

}  // namespace Vornhollow
