#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"
#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/CarType.h"

namespace Vornhollow {

class CHFProxy;
class PlayerProxy;
class PublicTransportationProxy;

/// Buys one vehicle for the city's fleet: a transit vehicle for cash, or a service car for gems. The transit row
/// keeps the fleet under its cap; the services refuse their seventh car themselves.
class BuyCarCmd {
public:
    BuyCarCmd();

    /// Why a transit vehicle of that kind cannot be bought: not a transit kind, or too little cash.
    std::optional<Refusal> CheckForPublicTransportation(CarType ct) const;
    void RunForPublicTransportation(CarType ct);

    /// Why the service cannot have one more car: too few gems. The cap is the service's own refusal.
    std::optional<Refusal> CheckForCHF(CHFType type) const;
    /// One more car for the service: it lowers the service's value and joins the road traffic.
    void RunForCHF(CHFType type);

private:
    CHFProxy& chfProxy;
    PlayerProxy& pproxy;
    PublicTransportationProxy& ptProxy;
};

}  // namespace Vornhollow
