#pragma once

namespace mw::models {

class Catalogue;

/// What the runners of the city's quests carry: the woodsman's axe of the man running laps. It hangs from its
/// origin, the grip, with the blade towards +z.
class RunnerPropMaker {
public:
    static void AddTo(Catalogue& catalogue);
};

}  // namespace mw::models
