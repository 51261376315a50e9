#pragma once

namespace mw::models {

class Catalogue;

/// Supply structures (water, electricity, garbage), building extensions, scaffolding and the crane. Parts that
/// turn (the turbine's rotor, the crane's jib) are parts of their own and also files of their own, with their
/// origin on the axis they turn about.
class SupplyMaker {
public:
    static void AddTo(Catalogue& catalogue);
};

}  // namespace mw::models
