#pragma once

namespace mw::models {

class Catalogue;

/// Ground pieces that city scenes tile: roads with kerbs, crossings and lane dashes, pavements, lawns with mown
/// stripes, hedges, fences and the banded shore.
class GroundMaker {
public:
    static void AddTo(Catalogue& catalogue);
};

}  // namespace mw::models
