#pragma once

namespace Vornhollow {

/// A credit the player could apply for. The game offers no credits, so applying does nothing.
class ApplyForCreditCmd {
public:
    void Run(int creditDataUid) { (void)creditDataUid; }
};

}  // namespace Vornhollow
