#pragma once

namespace Vornhollow {

/// Buys one extension of an owned building for cash.
class BuyExtensionCmd {
public:
    void Run(int buildingUid, int extensionUid);
};

}  // namespace Vornhollow
