#pragma once

namespace Vornhollow {

/// Pays the gem for a hat that a person got from the hat offer, and takes the hat off them in a puff of smoke.
class CollectHatRewardCmd {
public:
    static constexpr float PARTICLE_SECONDS = 3;
    static constexpr float PARTICLE_HEIGHT = 2;

    void Run(int peopleUid);
};

}  // namespace Vornhollow
