/*
 * Answers who may appear on the streets, where they start and where they can go; the spawning
 * itself is left to the callers. The answers are drawn from the proxies and from building lists
 * that the caller passes in, and nothing is changed on the way. A caller therefore has to ask
 * again for each spawn, since counts and timestamps move on in between. An empty list or a null
 * pointer means that there is no fitting place.
 */
#include "Vornhollow/Scripts/model/cmd/people/PeopleSpawnRules.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/vo/MinionTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

constexpr int kSantaMinLevel = 3;
constexpr int kSantaSlowLevel = 4;
constexpr long long kSantaGap = 60;
// Both gaps are in seconds, as they are compared with a difference of second timestamps.
constexpr long long kSantaSlowGap = 180;
constexpr int kDecember = 12;

// Copies the entries that pass `keep`, in their old order. Null entries are dropped before the
// test, so each predicate may use its building without a check.
std::vector<BuildingReferences*> Filter(const std::vector<BuildingReferences*>& list, auto keep) {
    std::vector<BuildingReferences*> kept;
    for (auto* building : list)
        if (building && keep(*building)) kept.push_back(building);
    return kept;
}

}  // namespace

// Picks at random among the active buildings nearer than CLOSE_BUILDING_DISTANCE, leaving out the
// source. If none is near, the choice widens to all of the list but the source, whatever their
// distance or active state. The result can be null, so callers have to check it.
BuildingReferences* PeopleSpawnRules::GetRandCloseBuildings(BuildingReferences* source,
                                                            const std::vector<BuildingReferences*>& list) {
    if (list.empty()) return nullptr;
    // A single entry is returned untested, even if it is the source itself or inactive.
    if (list.size() == 1) return list.front();
    // Without a source there is no distance to measure, so the whole list takes part in the draw.
    if (!source) return RandomUtils::GetRandElement(list).value_or(nullptr);
    const mw::Vec3 from = source->position();
    auto candidates = Filter(list, [&](BuildingReferences& b) {
        return &b != source && b.BuildingIsActive() && glm::distance(b.position(), from) < CLOSE_BUILDING_DISTANCE;
    });
    if (candidates.empty()) candidates = Filter(list, [&](BuildingReferences& b) { return b.uid != source->uid; });
    return RandomUtils::GetRandElement(candidates).value_or(nullptr);
}

bool PeopleSpawnRules::IsWalkable(BuildingReferences& building) {
    // An entrance at exactly (0, 0, 0) counts as not set, and such a building is neither a start
    // nor a target for walkers.
    return building.BuildingIsActive() && building.entrancePos != mw::Vec3(0);
}

bool PeopleSpawnRules::CiviliansAreEnough(int sceneBuildings) {
    // With fewer than two buildings in the scene nobody could walk from one to another, so the
    // answer is that no more civilians are wanted.
    if (sceneBuildings < 2) return true;
    const auto& people = PeopleProxy::instance();
    const int owned = BuildingProxy::instance().CountBuildings(false);
    // The cap grows with the buildings owned until the fixed maximum holds it. With 3 people per
    // building and a maximum of 20, 5 buildings allow 15 civilians and 10 buildings allow 20, not
    // 30.
    const int cap = std::min(people.PeoplePerBuilding * owned, people.MaxCivilians);
    return people.GetTotalPeopleByType(PeopleType::CIVIL) >= cap;
}

// Civilians set out from homes and offices only. Leaving out the building used last keeps two in a
// row from coming out of the same door; with a single fitting building the list is then empty.
std::vector<BuildingReferences*> PeopleSpawnRules::CivilianStarts(const std::vector<BuildingReferences*>& buildings,
                                                                  int lastUsedBuildingUid) {
    return Filter(buildings, [&](BuildingReferences& b) {
        const BuildingOperation bo = b.GetBuildingOperation();
        return IsWalkable(b) && b.uid != lastUsedBuildingUid &&
               (bo == BuildingOperation::RESIDENTS || bo == BuildingOperation::OFFICE);
    });
}

PeopleType PeopleSpawnRules::CivilianTypeToSpawn() {
    const auto& people = PeopleProxy::instance();
    const bool banditWanted = people.additionalTypeToSpawn == PeopleType::BANDIT;
    // A bandit comes only on request and only while none is about; in all other cases the next one
    // is a civilian.
    return banditWanted && !people.HasPeopleByType(PeopleType::BANDIT) ? PeopleType::BANDIT : PeopleType::CIVIL;
}

std::optional<BuildingOperation> PeopleSpawnRules::MissingProfessionalDepartment() {
    static constexpr std::array<std::pair<PeopleType, BuildingOperation>, 3> kDepartments{{
        {PeopleType::POLICE, BuildingOperation::POLICEDEP},
        {PeopleType::DOCTOR, BuildingOperation::MEDICAL},
        {PeopleType::WORKER, BuildingOperation::FIREDEP},
    }};
    // The table order is the priority: with both police and doctors missing, the police department
    // is returned first. No value means that all three types are present.
    for (const auto& [type, department] : kDepartments)
        if (!PeopleProxy::instance().HasPeopleByType(type)) return department;
    return std::nullopt;
}

// The professional buildings themselves are left out, so the walk leads from a department to some
// other kind of building.
std::vector<BuildingReferences*> PeopleSpawnRules::ProfessionalTargets(
    const std::vector<BuildingReferences*>& buildings) {
    return Filter(buildings, [](BuildingReferences& b) {
        return IsWalkable(b) &&
               std::ranges::find(professionalBuildings, b.GetBuildingOperation()) == professionalBuildings.end();
    });
}

bool PeopleSpawnRules::MinionMaySetOut(PeopleType pt) {
    const PlayerReward booster = PlayerRewardUtil::GetRewardForPeopleType(pt);
    // A type without a booster of its own cannot be a minion, so it is logged and refused before
    // the player's boosters are asked.
    if (booster == PlayerReward::UNDEFINED) {
        mw::Log::Error("SpawnMinionCMD unknown peopleType passed {}", mw::EnumName(pt));
        return false;
    }
    // Besides the active booster, nobody of this type may be out already, which limits each type
    // to one at a time.
    return PlayerProxy::instance().BoosterIsActive(booster) && !PeopleProxy::instance().HasPeopleByType(pt);
}

// Gathers the inactive elements of each type this minion works on, type by type, and then drops
// those outside the unlocked districts. An empty result means there is no work for it.
std::vector<StreetElement*> PeopleSpawnRules::MinionWork(PeopleType pt) {
    std::vector<StreetElement*> unbuilt;
    for (MapElementType type : MinionTypeUtil::GetMapElementsForMinion(pt))
        for (StreetElement* element : StreetProxy::instance().GetInactiveStreetElementRefereces(type))
            unbuilt.push_back(element);
    return DistrictProxy::instance().FilterForUnlockedDistricts(unbuilt);
}

bool PeopleSpawnRules::SantaMayCome(int ownedBuildings, int month, long long nowSec, int districtLevel) {
    // At least three owned buildings, December and district level 3 are all needed before the time
    // is looked at; the month is counted from 1.
    if (ownedBuildings <= 2 || month != kDecember || districtLevel < kSantaMinLevel) return false;
    const auto& people = PeopleProxy::instance();
    const long long since = nowSec - people.lastSantaSpawnTimestamp;
    // Levels 3 and 4 wait 180 seconds, higher ones 60. When 100 seconds have passed since the last
    // visit, level 4 still gets false, while level 5 gets true if no Santa is about.
    const long long gap = districtLevel <= kSantaSlowLevel ? kSantaSlowGap : kSantaGap;
    return since >= gap && !people.HasPeopleByType(PeopleType::SANTA);
}

}  // namespace Vornhollow
