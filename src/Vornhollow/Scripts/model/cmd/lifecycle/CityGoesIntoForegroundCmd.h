#pragma once

// Brings the city back, on resume and at the end of every city load: turns the time away into idle cash, catches
// constructions and minions up on it, registers the running buildings' utility use again, and restarts the camera,
// the music, the markers and the online checks.
namespace Vornhollow {

class CityGoesIntoForegroundCmd {
public:
    void Run();
    /// The use of buildings is not saved; this rebuilds it.
    void SetUsingResources();
    void PrintOverallBootTime();
};

}  // namespace Vornhollow
