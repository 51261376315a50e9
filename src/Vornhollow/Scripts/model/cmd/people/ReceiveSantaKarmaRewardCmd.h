#pragma once

namespace Vornhollow {

/// Pays the karma of a tapped Santa and keeps him standing: his uid joins the rewarded ones, so he gives nothing more
/// while the city stays loaded.
class ReceiveSantaKarmaRewardCmd {
public:
    void Run(int peopleUid);
};

}  // namespace Vornhollow
