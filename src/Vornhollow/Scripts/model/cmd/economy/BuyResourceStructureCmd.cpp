/*
 * Sells a supply structure in two stages: Check returns the first reason against the purchase, and
 * Run asks it again before touching any state. Both take the amount from PriceOf, so what is
 * tested is also what is charged. After the payment Run activates the element, registers it as a
 * producer and recomputes the city's progress and mood.
 */
#include "Vornhollow/Scripts/model/cmd/economy/BuyResourceStructureCmd.h"

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/cmd/city/UpdateBuildCityProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/AnimateStreetElementFallCmd.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

// The full object name of the element picks a multiplier, and ResourceProxy turns currency and
// multiplier into the amount, so the price has to be asked for separately in each currency.
CurrencyData PriceOf(const StreetElement& element, Currency currency) {
    const float mult = BalanceMults::GetResourceStructurePriceMultByFullName(element.gameObject().name());
    return {currency, ResourceProxy::GetCostsToActivate(currency, mult)};
}

}  // namespace

// The order of the tests decides which reason the player gets when several apply. The element has
// to be found first, because the later tests read its type, state and name.
std::optional<Refusal> BuyResourceStructureCmd::Check(int elementUid, Currency currency) const {
    auto& streets = StreetProxy::instance();
    const StreetElement* element = streets.GetStreetElementByUid(elementUid);
    // The look-up has written its own line.
    if (!element) return Refusal{};
    if (ResourceTypeUtil::GetResourceTypeByMapElementType(element->type) == ResourceType::UNDEFINED)
        return Refusal{mw::LogLevel::Error, "Use BuyStreetElement for this kind of street elements"};
    // A second press on a structure that already runs, or still falls into place, would charge for nothing.
    if (streets.IsBought(*element))
        return Refusal{mw::LogLevel::Error, fmt::format("BuyResourceStructureCmd already active {}", elementUid)};
    // Tested before the price: a city without an active building is told about the residents, not
    // about the money.
    if (BuildingProxy::instance().GetActiveBuildingDataList().empty())
        return Refusal{mw::LogLevel::Debug, "", {}, "Alert/alert_need_at_least_one_residents_building"};
    if (!PlayerProxy::instance().CanAfford(PriceOf(*element, currency)))
        return Refusal::ShortOf(currency, fmt::format("not enough currency {}", mw::EnumName(currency)),
                                mw::LogLevel::Error);
    return std::nullopt;
}

void BuyResourceStructureCmd::Run(int elementUid, Currency currency) {
    mw::Log::Debug("BuyResourceStructureCmd {}", elementUid);
    if (const auto refusal = Check(elementUid, currency)) return refusal->Report();
    auto& streets = StreetProxy::instance();
    auto& player = PlayerProxy::instance();
    // Check has just found this element, so the pointer is used without another null test.
    StreetElement* element = streets.GetStreetElementByUid(elementUid);
    const ResourceType kind = ResourceTypeUtil::GetResourceTypeByMapElementType(element->type);
    const std::string& name = element->gameObject().name();
    const CurrencyData price = PriceOf(*element, currency);

    player.DeductCurrency(price);
    ThirdPartyLogs::DeductCurrency(price);
    streets.ActivateStreetElement(true, elementUid);
    ScreenProxy::instance().HapticFeedbackLight();
    AnimateStreetElementFallCmd().Run(*element);
    MarkerProxy::instance().RemoveMarker(elementUid);
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BUILDING_ADDED);
    // The uid ties the producer to its map element. LevelUpResourceStructureCmd looks the resource
    // data up by the same uid and refuses a structure that has none.
    ResourceProxy::instance().AddProducingElement(
        elementUid, BalanceMults::GetResourceStructureProductionMultByFullName(name), kind);
    // A supply structure is a street element like any other: it counts for the city's progress and mood.
    UpdateBuildCityProgressCmd().Run();
    // Reads the street elements' satisfaction from StreetProxy, so it must come after
    // ActivateStreetElement.
    UpdateOverallSatisfactionCmd().Run();
    ServerLogCmd().Run("buyresourcestructure", std::string(mw::EnumName(kind)));
}

}  // namespace Vornhollow
