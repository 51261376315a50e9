#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"

namespace Vornhollow {

/// Buys one extension of an owned building for cash.
class BuyExtensionCmd {
public:
    /// Why the extension cannot be bought: no such building or extension, bought already, or too little cash.
    std::optional<Refusal> Check(int buildingUid, int extensionUid) const;
    void Run(int buildingUid, int extensionUid);
};

}  // namespace Vornhollow
