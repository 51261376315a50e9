/*
 * Carries out two purchases of the same shape, one for transit vehicles and one for service cars.
 * A check may refuse, then the vehicle is added to its model, the price is deducted, both models
 * are saved, and traffic and feedback are refreshed. Each run repeats its own check, so it does
 * not rely on a caller having asked first. A check that passes is still no promise, because the
 * model can refuse the vehicle afterwards.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/BuyCarCmd.h"

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCarDistributionCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {

BuyCarCmd::BuyCarCmd()
    : chfProxy(CHFProxy::instance()), pproxy(PlayerProxy::instance()), ptProxy(PublicTransportationProxy::instance()) {}

std::optional<Refusal> BuyCarCmd::CheckForPublicTransportation(CarType ct) const {
    // The kind is tested before the price is looked up, so the lookup below is reached with
    // transit kinds only.
    if (!CarTypeUtil::IsPublicTransportation(ct))
        return Refusal{mw::LogLevel::Error, fmt::format("BuyCarCmd invalid type passed {}", mw::EnumName(ct))};
    const CurrencyData price = ptProxy.GetPublicTransportationCarCosts(ct);
    if (!pproxy.CanAfford(price)) return Refusal::ShortOf(price.type, "BuyCarCmd not enough cash", mw::LogLevel::Error);
    return std::nullopt;
}

void BuyCarCmd::RunForPublicTransportation(CarType ct) {
    if (const auto refusal = CheckForPublicTransportation(ct)) return refusal->Report();
    // Taken as a copy before the vehicle is added, so the amount deducted, logged and sent to the
    // server is one and the same even if the next vehicle costs more.
    const CurrencyData price = ptProxy.GetPublicTransportationCarCosts(ct);
    // Adding comes before paying: when the model refuses, nothing has been deducted and there is
    // nothing to give back.
    if (!ptProxy.AddCar(ct)) return mw::Log::Error("BuyCarCmd cant add cars");
    pproxy.DeductCurrency(price);
    ThirdPartyLogs::DeductCurrency(price);
    // The vehicle is written before the payment: a game killed between the two writes keeps the vehicle it may not
    // have paid for, but never takes the cash for one it loses.
    ptProxy.SaveDataImmediately();
    pproxy.SaveDataImmediately();
    UpdateCarDistributionCmd().Run();
    ScreenProxy::instance().HapticFeedbackLight();
    SoundProxy::instance().PlayOnce(SoundProxy::SND_CAR_ADDED);
    ServerLogCmd().Run("buycar_pt", mw::FloatText(price.value));
}

std::optional<Refusal> BuyCarCmd::CheckForCHF(CHFType type) const {
    const CurrencyData price = BalancingUtils::instance().GetCHFCarCosts(type);
    if (!pproxy.CanAfford(price)) return Refusal::ShortOf(price.type, "BuyCarCmd not enough cash", mw::LogLevel::Error);
    return std::nullopt;
}

void BuyCarCmd::RunForCHF(CHFType type) {
    if (const auto refusal = CheckForCHF(type)) return refusal->Report();
    const CurrencyData price = BalancingUtils::instance().GetCHFCarCosts(type);
    // A service that takes no more cars is refused here and not in CheckForCHF, with the gems
    // still untouched.
    if (!chfProxy.AddCar(type)) return mw::Log::Error("BuyCarCmd cant add cars");
    pproxy.DeductCurrency(price);
    // As for transit: the car is written before the gems, so a kill between the two writes never loses a paid car.
    chfProxy.SaveDataImmediately();
    pproxy.SaveDataImmediately();
    // A service car needs two refreshes that transit does not: the value of its service, and the
    // overall satisfaction, which runs after that value is updated.
    UpdateCHFValueCmd().Run(type);
    UpdateCarDistributionCmd().Run();
    UpdateOverallSatisfactionCmd().Run();
    ScreenProxy::instance().HapticFeedbackLight();
    SoundProxy::instance().PlayOnce(SoundProxy::SND_CAR_ADDED);
    ServerLogCmd().Run("buycar_chf", mw::FloatText(price.value));
}

}  // namespace Vornhollow
