/*
 * Sends one Santa figure from one building entrance to another and notes when it set out. Run
 * passes the spawn rules first, then picks both ends with GetRandomEntrancePosition, and only then
 * builds the figure and asks for a path. Each successful pick writes lastUsedBuildingUid and
 * targetBuildingPos, so the order of the two picks matters.
 */
#include "Vornhollow/Scripts/model/cmd/people/SpawnSantaCmd.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/people/PeopleSpawnRules.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

void SpawnSantaCmd::Run(mw::GameObject* content) {
    const int owned = BuildingProxy::instance().CountBuildings(false);
    if (!PeopleSpawnRules::SantaMayCome(owned, TimeUtil::LocalMonth(), TimeUtil::CurrentSec(),
                                        DistrictProxy::instance().DistrictLevel()))
        return;
    // Both ends first: without either, nobody comes (rather than a Santa walking out of the world's origin).
    const auto start = GetRandomEntrancePosition();
    if (!start) return;
    // The first pick has stored its building's uid, which keeps this one from choosing the same
    // house. It also overwrites targetBuildingPos, so the arrival callback gets the destination
    // and not the start.
    const auto target = GetRandomEntrancePosition();
    if (!target) return;
    if (!MakeFigure(PeopleProxy::instance().GetPeopleTemplateByType(PeopleType::SANTA), content, *start, false)) return;

    WalkTo(
        *start, *target, [this] { StandAndLeave(targetBuildingPos); },
        [this](bool found) {
            // Without a path the figure goes again before the timestamp is written, so a failed
            // walk does not count as a visit.
            if (!found) return Remove();
            Register();
            PlayWalkAnimation();
            SoundProxy::instance().PlayOnce(SoundProxy::SND_BELLS1);
            PeopleProxy::instance().lastSantaSpawnTimestamp = TimeUtil::CurrentSec();
        });
}

std::optional<mw::Vec3> SpawnSantaCmd::GetRandomEntrancePosition() {
    const auto candidates = PeopleSpawnRules::CivilianStarts(SceneBuildings(), lastUsedBuildingUid);
    BuildingReferences* building = RandomUtils::GetRandElement(candidates).value_or(nullptr);
    if (!building) return std::nullopt;
    const auto node = NodeNear(Entrance(*building));
    if (!node) {
        mw::Log::Error("Cant building node for building {}", building->gameObject().name());
        return std::nullopt;
    }
    // Written only once a node is found; a failed pick leaves the last building and target as they
    // were.
    lastUsedBuildingUid = building->uid;
    targetBuildingPos = building->position();
    return node;
}

}  // namespace Vornhollow
