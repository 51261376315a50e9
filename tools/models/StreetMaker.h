#pragma once

namespace mw::models {

class Catalogue;

/// Street elements of every kind the game sells (lamps, signs, hydrants, trees, fountains, arches, benches, ...),
/// the district statues and the clouds. Each stands on the ground at its origin, its front towards +z.
class StreetMaker {
public:
    static void AddTo(Catalogue& catalogue);
};

}  // namespace mw::models
