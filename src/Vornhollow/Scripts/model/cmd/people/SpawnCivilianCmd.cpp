/*
 * Starts one civilian walk: it picks a start and a target from the same candidates, makes the
 * figure at the node by the start's door, dresses its head and asks for a way. The person joins
 * the people model only once the way is found; until then a failure just destroys the figure. On
 * arrival it uses the shared standing and leaving steps of the base class.
 */
#include "Vornhollow/Scripts/model/cmd/people/SpawnCivilianCmd.h"

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/cmd/people/PeopleSpawnRules.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

namespace {

bool HatOfferBought() {
    const auto& player = PlayerProxy::instance().playerData;
    return player && player->purchasedHatOffer;
}

}  // namespace

void SpawnCivilianCmd::Run(mw::GameObject* content) {
    const auto buildings = SceneBuildings();
    if (PeopleSpawnRules::CiviliansAreEnough(static_cast<int>(buildings.size()))) return;
    // The building left last is missing from these candidates, and since the target is drawn from
    // them too, it is not walked to this time either.
    const auto candidates = PeopleSpawnRules::CivilianStarts(buildings, lastUsedBuildingUid);
    BuildingReferences* start = RandomUtils::GetRandElement(candidates).value_or(nullptr);
    if (!start) return;
    BuildingReferences* target = GetRandCloseBuildings(start, candidates);
    // A list of one gives the start itself back as its target, which would be a walk to nowhere.
    if (!target || target == start) return;
    const auto node = NodeNear(Entrance(*start));
    if (!node) return mw::Log::Debug("SpawnPeopleCmd node not found for obejct {}", start->gameObject().name());

    // Noted only once a node is found, so a start the walk graph cannot serve does not replace the
    // last one used.
    lastUsedBuildingUid = start->uid;
    auto& people = PeopleProxy::instance();
    const PeopleType type = PeopleSpawnRules::CivilianTypeToSpawn();
    targetPos = Entrance(*target);
    targetBuildingPos = target->position();
    if (!MakeFigure(people.GetPeopleTemplateByType(type), content, *node, true)) return;

    const bool predefined = data->presHasPredefinedHat;
    const bool haircutJob =
        QuestProxy::instance().CompareCurrentJob(QuestJobType::UPGRADE_BUILDING, QuestElementType::BAD_HAIRCUT, -1);
    // A head with its own hat keeps the regular look even during the haircut job, and it gets no
    // bought hat on top. The bad haircut is left for hatless heads while that job is current.
    if (predefined || !haircutJob) {
        pres->ChangeToRegularHead();
        if (HatOfferBought() && !predefined) {
            data->hatData = people.GetRandHatPres();
            data->hatOffer = true;
            pres->ShowHatIfPresent();
        }
    } else {
        pres->ChangeToBadHaircut();
    }

    WalkTo(
        *node, targetPos, [this] { StandAndLeave(targetBuildingPos); },
        [this](bool found) {
            if (!found) return Remove();
            // Registering comes before the walk animation, because that goes through the people
            // model by uid.
            Register();
            PlayWalkAnimation();
        });
}

}  // namespace Vornhollow
