#pragma once

// Logs how many street elements a city has activated, in steps (each of city 0's first ten, then every fifth up to
// 50, then every tenth), so that the log shows progress without a line per purchase. A count between steps waits
// and is logged when the city changes or goes to the background.
namespace Vornhollow {

class LogStreetElementProgressCmd {
public:
    /// After a street element was bought.
    void Run();
    void RunOnCityBackground();
    void RunOnCityForeground();

    /// The step for `count` activated elements of `cityIndex`; logs or keeps the count pending.
    void Record(int cityIndex, int count);

private:
    static void LogPending();
};

}  // namespace Vornhollow
