#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"
#include "Vornhollow/Scripts/model/vo/CarType.h"

namespace Vornhollow {

class PlayerProxy;
class PublicTransportationProxy;

/// Buys one vehicle for the city's fleet. The transit row keeps the fleet under its cap; this command checks only
/// the kind and the price.
class BuyCarCmd {
public:
    BuyCarCmd();

    /// Why a transit vehicle of that kind cannot be bought: not a transit kind, or too little cash.
    std::optional<Refusal> CheckForPublicTransportation(CarType ct) const;
    void RunForPublicTransportation(CarType ct);

private:
    PlayerProxy& pp;
    PublicTransportationProxy& ptp;
};

}  // namespace Vornhollow
