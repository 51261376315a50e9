#pragma once

namespace Vornhollow {

class BuildingReferences;
class StreetElement;

/// Buys and finishes the whole current city at once, for pictures and benchmarks: opens every district, buys each
/// building (a residents building first, as the game requires) and each street element through the ordinary
/// commands, granting the money each purchase needs just before it, and completes what is under construction. The
/// next game tick finishes the completed buildings.
class FillCityCmd {
public:
    struct Result {
        int buildings = 0;
        int streetElements = 0;
    };

    /// What was bought in this run.
    Result Run();

private:
    bool Buy(BuildingReferences& building);
    bool Buy(StreetElement& element);
};

}  // namespace Vornhollow
