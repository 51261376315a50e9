#pragma once

// Takes the city away: closes what must not outlive the absence (rides, sounds, the navigation, the markers), logs
// the time spent in the foreground, stamps the city's background time and writes every dirty model at once.
namespace Vornhollow {

class CityGoesIntoBackgroundCmd {
public:
    /// `applicationPause` is true when the app pauses or quits, false before a city reset.
    void Run(bool applicationPause);
};

}  // namespace Vornhollow
