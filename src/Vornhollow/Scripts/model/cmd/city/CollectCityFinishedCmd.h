#pragma once

namespace Vornhollow {

/// Pays the one reward of a finished city. The end screen offers it only while the city's flag is unset.
class CollectCityFinishedCmd {
public:
    static constexpr int kRewardGems = 10;

    void Run();
};

}  // namespace Vornhollow
