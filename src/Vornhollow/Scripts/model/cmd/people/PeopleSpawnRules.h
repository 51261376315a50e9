#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/PeopleType.h"

namespace Vornhollow {

class BuildingReferences;
class StreetElement;

/// Who may come out into the streets, and from where: the choices the spawners make before they create a figure or
/// ask for a path. Each rule reads the models as they are now and changes nothing.
class PeopleSpawnRules {
public:
    static constexpr float CLOSE_BUILDING_DISTANCE = 100;
    static constexpr std::array professionalBuildings{BuildingOperation::MEDICAL, BuildingOperation::POLICEDEP,
                                                      BuildingOperation::FIREDEP};

    /// A building near `source` to walk to: the only one of a list of one (even the source itself); else one of the
    /// shown others less than 100 m away; else any other of the list; none for an empty list.
    static BuildingReferences* GetRandCloseBuildings(BuildingReferences* source,
                                                     const std::vector<BuildingReferences*>& list);

    /// Shown and with an entrance: a building people can walk out of or into.
    static bool IsWalkable(BuildingReferences& building);

    /// Enough civilians walk for the buildings the player owns, or the city is too small to walk in.
    static bool CiviliansAreEnough(int sceneBuildings);
    /// Homes and offices people can leave, without the one the last person left; Santa's entrances too.
    static std::vector<BuildingReferences*> CivilianStarts(const std::vector<BuildingReferences*>& buildings,
                                                           int lastUsedBuildingUid);
    /// A bandit while a quest wants one and none walks; else a civilian.
    static PeopleType CivilianTypeToSpawn();

    /// The department whose professional is missing, police first, then doctors, then fire workers; none when all
    /// three walk.
    static std::optional<BuildingOperation> MissingProfessionalDepartment();
    /// Where a professional may walk to: the walkable buildings that are not departments.
    static std::vector<BuildingReferences*> ProfessionalTargets(const std::vector<BuildingReferences*>& buildings);

    /// Whether a minion of that type may set out: its karma booster runs and no minion of its type walks. Any other
    /// type is refused with an error line.
    static bool MinionMaySetOut(PeopleType pt);
    /// What a minion of that type could still build: the unbuilt street elements of its kinds in unlocked
    /// districts. Empty for anyone else.
    static std::vector<StreetElement*> MinionWork(PeopleType pt);

    /// Whether Santa may come now: in December, with more than two buildings owned, from district level 3, at least
    /// 60 s after the last one, and 180 s at levels 3 and 4, while no Santa walks.
    static bool SantaMayCome(int ownedBuildings, int month, long long nowSec, int districtLevel);
};

}  // namespace Vornhollow
