#pragma once

namespace Vornhollow {

/// Buys every extension of an owned building that can be bought now, at the price of all of them together.
class BuyAllExtensionsCmd {
public:
    void Run(int buildingUid);
};

}  // namespace Vornhollow
