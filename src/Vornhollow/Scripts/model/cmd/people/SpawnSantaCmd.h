#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/people/SpawnDefaultCmd.h"
#include "engine/core/Math.h"

namespace Vornhollow {

/// Sends the December Santa from one home or office to another, ringing his bells, in a city of some size and at
/// the spacing its district level allows; the player may tap him for a present.
class SpawnSantaCmd : public SpawnDefaultCmd {
public:
    /// The last building a Santa left or walked to, shared by all of them.
    static inline int lastUsedBuildingUid = -1;

    mw::Vec3 targetBuildingPos{0};

    /// `content` is the parent of the new figure.
    void Run(mw::GameObject* content);

private:
    /// A graph point at the entrance of a home or office other than the last one used; none when there is no such
    /// building or no node near it.
    std::optional<mw::Vec3> GetRandomEntrancePosition();
};

}  // namespace Vornhollow
