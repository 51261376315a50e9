#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"

namespace Vornhollow {

/// Pays the city's pending idle cash: once, once more through a rewarded video, or twice for gems. Paying takes
/// the paid seconds off the city's idle-time bank.
class CollectIdleCashCmd {
public:
    void RunWithSC();
    void RunWithVid();
    /// Why the doubled collection cannot be paid: too few gems, or no cash waiting.
    std::optional<Refusal> CheckWithHC() const;
    void RunWithHC();
};

}  // namespace Vornhollow
