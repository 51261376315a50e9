#pragma once

#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/cmd/people/SpawnDefaultCmd.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/PeopleType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Vornhollow {

/// Sends a builder or gardener minion out of a building while its karma booster runs: it walks from one unbuilt
/// street element of its kinds to the nearest next, stands by each a moment and buys it, up to 25 in a row, then
/// goes home.
class SpawnMinionCMD : public SpawnDefaultCmd {
public:
    static constexpr int ELEMENTS_TO_BUILD_IN_A_ROW = 25;
    /// How far from an element the minion stands to build it.
    static constexpr float DISTANCE_TO_STREET_ELEMENT = 5;

    mw::Vec3 entrancePos{0};
    mw::Vec3 startPos{0};
    mw::Vec3 targetPos{0};
    mw::Vec3 elementPos{0};
    int elementsLeft = 0;
    /// Registered with the people model.
    bool minionAdded = false;
    int targetElementUid = -1;
    mw::Ref<mw::GameObject> startObj;
    mw::Ref<mw::GameObject> targetObj;
    std::vector<MapElementType> elementsToBuild;

    /// `content` is the parent of the new figure; `pt` is MINION_BUILDER or MINION_GARDENER.
    void Run(mw::GameObject* content, PeopleType pt);

    /// Where the minion stands to build an element at `element`: on the ground, DISTANCE_TO_STREET_ELEMENT from it,
    /// at `turn` (0 to 1) of the way round.
    static mw::Vec3 StandPoint(mw::Vec3 element, float turn);

private:
    void NextElement();
    void Work();
    void Build();
    void ReturnHome();
    void AddMinion();
    /// The minion is still the one the people model holds under its uid: it was neither taken away nor left behind
    /// by a change of city.
    bool StillRegistered() const;

    PeopleType peopleType = PeopleType::UNDEFINED;
};

}  // namespace Vornhollow
