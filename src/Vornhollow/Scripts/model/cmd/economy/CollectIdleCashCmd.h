#pragma once

namespace Vornhollow {

/// Pays the city's pending idle cash: once, once more through a rewarded video, or twice for gems. Paying takes
/// the paid seconds off the city's idle-time bank.
class CollectIdleCashCmd {
public:
    void RunWithSC();
    void RunWithVid();
    void RunWithHC();
};

}  // namespace Vornhollow
