/*
 * Runs a minion's round as a loop of callbacks. Run makes the figure at a building's entrance and
 * calls NextElement, which walks to the closest work; Work then stands and turns, Build buys the
 * element, and after a rest the loop starts again. It ends in ReturnHome when the count is spent
 * or no work is left. Since time passes between the steps, Build and the step after the rest first
 * check that the people model still holds this minion.
 */
#include "Vornhollow/Scripts/model/cmd/people/SpawnMinionCMD.h"

#include <cmath>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyStreetElementCmd.h"
#include "Vornhollow/Scripts/model/cmd/people/PeopleSpawnRules.h"
#include "Vornhollow/Scripts/model/vo/MinionTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

namespace {

constexpr float kTurnToElement = 1;
constexpr float kBuildTime = 2;
constexpr float kRestAfterBuilding = 2;
constexpr int kBuildParticles = 5;
constexpr float kParticlesHeight = 2;
constexpr float kParticlesTime = 3;

}  // namespace

// Turn 0 lies along +x and 0.25 along +z: for an element at (10, 0, 20), a turn of 0.25 gives (10,
// 0, 25).
mw::Vec3 SpawnMinionCMD::StandPoint(mw::Vec3 element, float turn) {
    const float angle = glm::radians(turn * 360);
    return {element.x + DISTANCE_TO_STREET_ELEMENT * std::cos(angle), element.y,
            element.z + DISTANCE_TO_STREET_ELEMENT * std::sin(angle)};
}

void SpawnMinionCMD::Run(mw::GameObject* content, PeopleType pt) {
    if (!PeopleSpawnRules::MinionMaySetOut(pt)) return;
    std::vector<BuildingReferences*> starts;
    for (auto* building : SceneBuildings())
        if (PeopleSpawnRules::IsWalkable(*building)) starts.push_back(building);
    // The start is used below without a null check, so an empty list has to leave here.
    if (starts.empty()) return;
    elementsToBuild = MinionTypeUtil::GetMapElementsForMinion(pt);
    if (PeopleSpawnRules::MinionWork(pt).empty()) return;

    BuildingReferences* start = RandomUtils::GetRandElement(starts).value_or(nullptr);
    // The node is only a test that the walk graph has a place for this door; the figure itself is
    // made at the entrance.
    const auto node = NodeNear(Entrance(*start));
    if (!node) return mw::Log::Debug("SpawnMinionCMD cant find target position via path");

    peopleType = pt;
    elementsLeft = ELEMENTS_TO_BUILD_IN_A_ROW;
    startObj = &start->gameObject();
    entrancePos = Entrance(*start);
    startPos = entrancePos;
    const auto original =
        PeopleProxy::instance().GetPeopleTemplateByMinionType(MinionTypeUtil::GetMinionTypeByPeopleType(pt));
    if (!MakeFigure(original, content, entrancePos, true)) return;
    NextElement();
}

void SpawnMinionCMD::NextElement() {
    // The work list is read afresh each round, so elements built or unlocked in the meantime are
    // taken into account.
    StreetElement* element = elementsLeft > 0
                                 ? StreetProxy::GetClosestElement(PeopleSpawnRules::MinionWork(peopleType), FigurePos())
                                 : nullptr;
    if (!element) return ReturnHome();

    targetElementUid = element->elementUID;
    targetObj = &element->gameObject();
    elementPos = element->transform().position();
    targetPos = StandPoint(elementPos, RandomUtils::Range(0.0f, 1.0f));
    // Already close enough, so no way is asked for. The minion must still be registered here, or
    // Build would stop at its first check.
    if (glm::distance(FigurePos(), targetPos) < DISTANCE_TO_STREET_ELEMENT) {
        AddMinion();
        return Work();
    }
    WalkTo(
        FigurePos(), targetPos, [this] { Work(); },
        [this](bool found) {
            if (found) {
                AddMinion();
                return PlayWalkAnimation();
            }
            // A full count means the first way failed before anything was tried, so the figure
            // just goes. After the first Build the count is 24 or less, and the minion walks home
            // instead.
            if (elementsLeft == ELEMENTS_TO_BUILD_IN_A_ROW) return Remove();
            ReturnHome();
        });
}

// The turn takes 1 s of the 2 s before building, so the minion faces the element for the second
// half.
void SpawnMinionCMD::Work() {
    PlayIdleTextAnimation();
    Face(elementPos, kTurnToElement);
    Later(kBuildTime, [this] { Build(); });
}

void SpawnMinionCMD::Build() {
    if (!StillRegistered()) return;
    // Counted before the element is looked at, so one that turned active on the way uses up a try
    // too. This bounds the round at 25 tries whatever the purchases do.
    --elementsLeft;
    // Already built by now: go on at once, with no purchase, particles or rest.
    if (StreetProxy::instance().IsActiveStreetElement(targetElementUid)) return NextElement();
    BuyStreetElementCmd().Run(targetElementUid);
    QuestProxy::instance().ShowParticles(kBuildParticles, elementPos.x, elementPos.y + kParticlesHeight, elementPos.z,
                                         kParticlesTime);
    Later(kRestAfterBuilding, [this] {
        if (StillRegistered()) NextElement();
    });
}

void SpawnMinionCMD::ReturnHome() {
    // A minion that never found its first way was never registered, and nobody else would take its figure away.
    if (!minionAdded) return Remove();
    WalkTo(
        FigurePos(), entrancePos, [this] { Remove(); },
        [this](bool found) {
            if (found) return PlayWalkAnimation();
            const auto* start = startObj.TryGet();
            const auto* element = targetObj.TryGet();
            const mw::Vec3 at = FigurePos();
            mw::Log::Error("SpawnMinionCMD MoveBack cant find path. {}({}, {}, {}) to {}", start ? start->name() : "",
                           at.x, at.y, at.z, element ? element->name() : "");
            // No way back, so the minion disappears where it stands rather than staying in the
            // street for good.
            Remove();
        });
}

// Called at the start of each leg, but Register acts only once; minionAdded then mirrors its
// result.
void SpawnMinionCMD::AddMinion() {
    Register();
    minionAdded = registered();
}

bool SpawnMinionCMD::StillRegistered() const {
    // Comparing the record and not just the uid also rules out another person who has been given
    // the same uid.
    return minionAdded && data && PeopleProxy::instance().GetPeopleData(data->_peopleUid) == data;
}

}  // namespace Vornhollow
