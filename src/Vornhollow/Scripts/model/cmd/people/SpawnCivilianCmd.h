#pragma once

#include "Vornhollow/Scripts/model/cmd/people/SpawnDefaultCmd.h"
#include "engine/core/Math.h"

namespace Vornhollow {

/// Sends a civilian (or the bandit a quest waits for) from one home or office to a nearby other, where it stands
/// typing a moment and is gone.
class SpawnCivilianCmd : public SpawnDefaultCmd {
public:
    /// The start building of the last civilian, shared by all of them, so that no two leave the same door in a row.
    static inline int lastUsedBuildingUid = -1;

    mw::Vec3 targetPos{0};
    mw::Vec3 targetBuildingPos{0};

    /// `content` is the parent of the new figure.
    void Run(mw::GameObject* content);
};

}  // namespace Vornhollow
