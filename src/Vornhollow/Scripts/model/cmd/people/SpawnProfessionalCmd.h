#pragma once

#include "Vornhollow/Scripts/model/cmd/people/PeopleSpawnRules.h"
#include "Vornhollow/Scripts/model/cmd/people/SpawnDefaultCmd.h"
#include "engine/core/Math.h"

namespace Vornhollow {

/// Sends a police officer, then a doctor, then a fire worker out of their department to a nearby building and back;
/// one of each walks at a time.
class SpawnProfessionalCmd : public SpawnDefaultCmd {
public:
    static constexpr auto professionalBuildings = PeopleSpawnRules::professionalBuildings;

    mw::Vec3 startPos{0};
    mw::Vec3 targetPos{0};

    /// `content` is the parent of the new figure.
    void Run(mw::GameObject* content);

private:
    void WalkBack();
};

}  // namespace Vornhollow
