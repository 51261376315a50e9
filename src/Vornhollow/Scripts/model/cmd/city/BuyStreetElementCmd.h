#pragma once

namespace Vornhollow {

/// Buys one ordinary street element for cash; supply structures have their own command.
class BuyStreetElementCmd {
public:
    void Run(int elementUid);
};

}  // namespace Vornhollow
